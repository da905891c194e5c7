target_sources(kalvo_core PRIVATE
    ${dir}/docs_link.cpp ${dir}/docs_link.h
)
set_source_files_properties(${dir}/docs_link.cpp PROPERTIES
    COMPILE_DEFINITIONS "KALVO_DOCS_ROOT=\"${KALVO_DOCS_ROOT}\"")
