target_sources(kalvo_core PRIVATE
    ${dir}/json_limits.cpp ${dir}/json_limits.h
)
