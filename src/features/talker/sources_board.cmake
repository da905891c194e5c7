target_sources(kalvo_app PRIVATE
    ${dir}/board_button_tile.cpp ${dir}/board_button_tile.h
    ${dir}/board_grid.cpp ${dir}/board_grid.h
    ${dir}/board_state.cpp ${dir}/board_state.h
)
