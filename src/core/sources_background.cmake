target_sources(kalvo_core PRIVATE
    ${dir}/background.h
)
