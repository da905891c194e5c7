# Cloud sync: the state cells and the settings section.
target_sources(kalvo_app PRIVATE
    ${dir}/sync_provider.cpp
    ${dir}/sync_provider.h
    ${dir}/sync_section.cpp
    ${dir}/sync_section.h
)
