-- Cloud snapshots of Kalvo AAC profiles: the one table the application uses on its hosted Supabase project, with
-- the row-level security that keeps every user to their own rows. Run once in the project's SQL editor.
--
-- The application signs users in with e-mail and password and then, as role "authenticated":
--   lists its rows      select id, profile_name, share_code, updated_at where user_id = <own id>
--   reads one row       select data where id = <id>
--   uploads a profile   insert (user_id, profile_name, data, share_code), or
--                       update data, updated_at where id = <id>
-- It never deletes; the delete policy lets a user remove their own rows by other means.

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
