target_sources(kalvo_app PRIVATE
    ${dir}/add_button_dialog.cpp ${dir}/add_button_dialog.h
    ${dir}/button_editor_dialog.cpp ${dir}/button_editor_dialog.h
    ${dir}/edit_actions.cpp ${dir}/edit_actions.h
    ${dir}/edit_providers.cpp ${dir}/edit_providers.h
    ${dir}/hide_toggle.cpp ${dir}/hide_toggle.h
    ${dir}/pin_dialog.cpp ${dir}/pin_dialog.h
    ${dir}/symbol_picker.cpp ${dir}/symbol_picker.h
)
