target_sources(kalvo_app PRIVATE
    ${dir}/backup_providers.cpp ${dir}/backup_providers.h
)
