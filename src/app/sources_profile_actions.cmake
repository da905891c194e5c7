target_sources(kalvo_app PRIVATE
    ${dir}/profile_actions.cpp ${dir}/profile_actions.h
    ${dir}/snapshot_scheduler.cpp
)
