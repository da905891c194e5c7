target_sources(kalvo_app PRIVATE
    ${dir}/edit_providers.cpp ${dir}/edit_providers.h
)
