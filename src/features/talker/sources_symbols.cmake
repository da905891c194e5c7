target_sources(kalvo_core PRIVATE
    ${dir}/symbol_cache.cpp ${dir}/symbol_cache.h
)
