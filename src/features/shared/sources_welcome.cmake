target_sources(kalvo_app PRIVATE
    ${dir}/donate_footer.cpp ${dir}/donate_footer.h
    ${dir}/onboarding_gate.cpp ${dir}/onboarding_gate.h
)
