target_sources(kalvo_app PRIVATE
    ${dir}/edit_cells.cpp ${dir}/edit_cells.h
)
