kalvo_add_test(tst_snapshot_policies SOURCES tst_snapshot_policies.cpp)
target_compile_definitions(tst_snapshot_policies PRIVATE
    KALVO_SNAPSHOT_SQL="${PROJECT_SOURCE_DIR}/backend/supabase/profile_snapshots.sql")
