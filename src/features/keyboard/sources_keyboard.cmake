target_sources(kalvo_app PRIVATE
    ${dir}/keyboard_screen.cpp ${dir}/keyboard_screen.h
    ${dir}/prediction_provider.cpp ${dir}/prediction_provider.h
)
