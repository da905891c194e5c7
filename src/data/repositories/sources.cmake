target_sources(kalvo_core PRIVATE
    ${dir}/vocab_seeder.cpp ${dir}/vocab_seeder.h
)
