# One program at a time, and the real program's start and end (runs the built Kalvo_AAC).
kalvo_add_test(tst_program SOURCES tst_program.cpp LIBS kalvo_host)
target_compile_definitions(tst_program PRIVATE KALVO_PROGRAM="$<TARGET_FILE:Kalvo_AAC>")
add_dependencies(tst_program Kalvo_AAC)
target_compile_definitions(tst_program PRIVATE KALVO_OBF_SAMPLES="${PROJECT_SOURCE_DIR}/tests/obf/samples")
