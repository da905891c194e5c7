target_sources(kalvo_app PRIVATE
    ${dir}/phrases_provider.cpp ${dir}/phrases_provider.h
    ${dir}/phrases_screen.cpp ${dir}/phrases_screen.h
)
