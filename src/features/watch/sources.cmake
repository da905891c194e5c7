target_sources(kalvo_core PRIVATE
    ${dir}/watch_bridge.cpp ${dir}/watch_bridge.h
)
