target_sources(kalvo_app PRIVATE
    ${dir}/keyboard_screen.cpp ${dir}/keyboard_screen.h
    ${dir}/key_layout.cpp ${dir}/key_layout.h
    ${dir}/on_screen_keyboard.cpp ${dir}/on_screen_keyboard.h
    ${dir}/prediction_provider.cpp ${dir}/prediction_provider.h
)
