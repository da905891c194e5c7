target_sources(kalvo_core PRIVATE
    ${dir}/tts_service.cpp
    ${dir}/tts_service.h
)
target_sources(kalvo_app PRIVATE
    ${dir}/tts_provider.cpp
    ${dir}/tts_provider.h
)
