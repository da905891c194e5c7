target_sources(kalvo_app PRIVATE
    ${dir}/busy_indicator.cpp ${dir}/busy_indicator.h
    ${dir}/icons.cpp ${dir}/icons.h
    ${dir}/modal.cpp ${dir}/modal.h
)
