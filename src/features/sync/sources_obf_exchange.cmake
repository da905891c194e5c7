target_sources(kalvo_app PRIVATE
    ${dir}/obf_exchange.cpp ${dir}/obf_exchange.h
)
