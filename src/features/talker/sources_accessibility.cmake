target_sources(kalvo_app PRIVATE
    ${dir}/talker_accessibility.cpp ${dir}/talker_accessibility.h
)
