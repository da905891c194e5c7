target_sources(kalvo_core PRIVATE
    ${dir}/button_editor.cpp ${dir}/button_editor.h
    ${dir}/edit_history.cpp ${dir}/edit_history.h
    ${dir}/edit_timeout.cpp ${dir}/edit_timeout.h
    ${dir}/photo_import.cpp ${dir}/photo_import.h
    ${dir}/pin_service.cpp ${dir}/pin_service.h
    ${dir}/symbol_index.cpp ${dir}/symbol_index.h
)
