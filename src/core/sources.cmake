target_sources(kalvo_core PRIVATE
    ${dir}/await_signal.h
    ${dir}/css_color.cpp
    ${dir}/css_color.h
    ${dir}/fitzgerald.cpp
    ${dir}/fitzgerald.h
    ${dir}/languages.cpp
    ${dir}/languages.h
    ${dir}/process_clock.h
    ${dir}/state_cell.h
    ${dir}/theme.cpp
    ${dir}/theme.h
    ${dir}/tonal_scheme.cpp
    ${dir}/tonal_scheme.h
)
