target_sources(kalvo_core PRIVATE
    ${dir}/board_refresher.cpp ${dir}/board_refresher.h
    ${dir}/starter_format.cpp ${dir}/starter_format.h
)
