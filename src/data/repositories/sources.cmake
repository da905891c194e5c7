target_sources(kalvo_core PRIVATE
    ${dir}/new_profile_rows.cpp ${dir}/new_profile_rows.h
    ${dir}/vocab_seeder.cpp ${dir}/vocab_seeder.h
)
