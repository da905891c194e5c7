target_sources(kalvo_core PRIVATE
    ${dir}/profile_store.cpp ${dir}/profile_store.h
)
