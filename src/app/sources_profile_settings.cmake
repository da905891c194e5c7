target_sources(kalvo_app PRIVATE
    ${dir}/profile_settings.cpp
)
