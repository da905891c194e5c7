# Cloud sync: the backend client and the sync service (no widgets).
target_sources(kalvo_core PRIVATE
    ${dir}/backend_error.h
    ${dir}/supabase_client.cpp
    ${dir}/supabase_client.h
    ${dir}/sync_service.cpp
    ${dir}/sync_service.h
)
