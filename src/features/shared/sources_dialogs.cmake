target_sources(kalvo_core PRIVATE
    ${dir}/docs_link.cpp ${dir}/docs_link.h
)
target_sources(kalvo_app PRIVATE
    ${dir}/dialog_parts.cpp ${dir}/dialog_parts.h
    ${dir}/flow_layout.cpp ${dir}/flow_layout.h
    ${dir}/parent_gate.cpp ${dir}/parent_gate.h
)
