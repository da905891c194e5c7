target_sources(kalvo_core PRIVATE
    ${dir}/grid_geometry.cpp
    ${dir}/grid_geometry.h
    ${dir}/tile_colors.cpp
    ${dir}/tile_colors.h
)
