-- Cloud snapshots of Kalvo AAC profiles: the one table the application uses on its hosted Supabase project, with
-- the row-level security that keeps every user to their own rows. Run once in the project's SQL editor.
--
-- The application signs users in with e-mail and password and then, as role "authenticated":
--   lists its rows      select id, profile_name, share_code, updated_at where user_id = <own id>
--   reads one row       select data where id = <id>
--   uploads a profile   insert (user_id, profile_name, data, share_code), or
--                       update data, updated_at where id = <id>
--   deletes a snapshot  delete where id = <id>
--   renews a code       select public.renew_share_code(<id>)
--   opens a shared one  select * from public.open_shared_snapshot(<code>)

create table public.profile_snapshots (
    id           uuid primary key default gen_random_uuid(),
    user_id      uuid not null default auth.uid() references auth.users (id) on delete cascade,
    profile_name text not null,
    -- The profile document ("format": "kalvo-profile").
    data         jsonb not null default '{}'::jsonb check (jsonb_typeof(data) = 'object'),
    -- Eight characters from ABCDEFGHJKLMNPQRSTUVWXYZ23456789, drawn by the application.
    share_code   text not null unique check (share_code ~ '^[A-HJ-NP-Z2-9]{8}$'),
    updated_at   timestamptz default now(),
    -- Uploads find their row by user and profile name.
    unique (user_id, profile_name)
);

create index profile_snapshots_user_updated_idx
    on public.profile_snapshots (user_id, updated_at desc nulls last);

alter table public.profile_snapshots enable row level security;

-- New tables in "public" come with every privilege for the API roles; take them back and give signed-in users
-- only what the application needs. Name and share code are written once, on insert.
revoke all on public.profile_snapshots from public, anon, authenticated;
grant select, insert, delete on public.profile_snapshots to authenticated;
grant update (data, updated_at) on public.profile_snapshots to authenticated;

create policy "snapshots: read own" on public.profile_snapshots
    for select to authenticated
    using ((select auth.uid()) = user_id);

create policy "snapshots: insert own" on public.profile_snapshots
    for insert to authenticated
    with check ((select auth.uid()) = user_id);

create policy "snapshots: update own" on public.profile_snapshots
    for update to authenticated
    using ((select auth.uid()) = user_id)
    with check ((select auth.uid()) = user_id);

create policy "snapshots: delete own" on public.profile_snapshots
    for delete to authenticated
    using ((select auth.uid()) = user_id);

-- A signed-in user opens someone else's snapshot only by its exact share code, and gets only its name and
-- document. Every miss raises the same error, so a caller learns nothing about which codes exist; PT404 makes the
-- data API answer it with HTTP 404.
create function public.open_shared_snapshot(code text)
    returns table (profile_name text, data jsonb)
    language plpgsql stable security definer
    set search_path = ''
as $$
begin
    if (select auth.uid()) is null then
        raise exception 'not found' using errcode = 'PT404';
    end if;
    return query
        select s.profile_name, s.data from public.profile_snapshots s where s.share_code = code;
    if not found then
        raise exception 'not found' using errcode = 'PT404';
    end if;
end;
$$;

-- The owner draws a new share code for one of their rows; the old code stops working at once. The code comes from
-- the server's strong random source (the fully random bytes of a version 4 UUID); 256 is a multiple of 32, so every
-- character of the alphabet is equally likely.
create function public.renew_share_code(snapshot_id uuid)
    returns text
    language plpgsql volatile security definer
    set search_path = ''
as $$
declare
    alphabet constant text := 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
    random_bytes bytea;
    new_code text;
begin
    if (select auth.uid()) is null then
        raise exception 'not found' using errcode = 'PT404';
    end if;
    loop
        random_bytes := substring(uuid_send(gen_random_uuid()) from 1 for 6)
                        || substring(uuid_send(gen_random_uuid()) from 11 for 2);
        new_code := '';
        for i in 0..7 loop
            new_code := new_code || substr(alphabet, get_byte(random_bytes, i) % 32 + 1, 1);
        end loop;
        begin
            update public.profile_snapshots s set share_code = new_code
                where s.id = snapshot_id and s.user_id = (select auth.uid());
            if not found then
                raise exception 'not found' using errcode = 'PT404';
            end if;
            return new_code;
        exception when unique_violation then
            -- Another row holds this code already: draw again.
        end;
    end loop;
end;
$$;

revoke all on function public.open_shared_snapshot(text) from public, anon;
revoke all on function public.renew_share_code(uuid) from public, anon;
grant execute on function public.open_shared_snapshot(text) to authenticated;
grant execute on function public.renew_share_code(uuid) to authenticated;
