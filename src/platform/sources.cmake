target_sources(kalvo_core PRIVATE
    ${dir}/asset_bundle.cpp
    ${dir}/asset_bundle.h
    ${dir}/clock.h
    ${dir}/file_dialogs.h
    ${dir}/platform.h
    ${dir}/platform_folders.h
    ${dir}/preferences_store.h
    ${dir}/secret_store.h
    ${dir}/sound_player.h
    ${dir}/speech_engine.h
    ${dir}/url_launcher.h
)
