# Cloud sync: the backend client and the sync service (no widgets).
configure_file(${dir}/backend_config.h.in ${CMAKE_CURRENT_BINARY_DIR}/features/sync/backend_config.h @ONLY)
target_sources(kalvo_core PRIVATE
    ${dir}/backend_error.h
    ${dir}/supabase_client.cpp
    ${dir}/supabase_client.h
)
