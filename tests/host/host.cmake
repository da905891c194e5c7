kalvo_add_test(tst_host SOURCES tst_host.cpp LIBS kalvo_host)
if(TARGET kalvo_sound_qtmultimedia)
    target_compile_definitions(tst_host PRIVATE KALVO_SOUND_PLUGIN_DIR="$<TARGET_FILE_DIR:kalvo_sound_qtmultimedia>")
    add_dependencies(tst_host kalvo_sound_qtmultimedia)
    # Starting the program must not load the media libraries: they come with the plugin at the first sound.
    add_test(NAME program_starts_without_media_libraries
        COMMAND sh -c "! ldd \"$1\" | grep -q libQt6Multimedia" sh $<TARGET_FILE:Kalvo_AAC>)
endif()
