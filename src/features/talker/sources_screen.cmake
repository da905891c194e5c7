target_sources(kalvo_app PRIVATE
    ${dir}/sentence_bar.cpp ${dir}/sentence_bar.h
    ${dir}/talker_screen.cpp ${dir}/talker_screen.h
)
