# Printing the board: layout and PDF writing, without widgets.
target_sources(kalvo_core PRIVATE
    ${dir}/board_print.cpp ${dir}/board_print.h
)
target_sources(kalvo_app PRIVATE
    ${dir}/print_dialog.cpp ${dir}/print_dialog.h
    ${dir}/print_section.cpp ${dir}/print_section.h
)
