target_sources(kalvo_core PRIVATE
    ${dir}/prediction_service.cpp ${dir}/prediction_service.h
    ${dir}/base_lexicon.cpp ${dir}/base_lexicon.h
    ${dir}/message_history.cpp ${dir}/message_history.h
)
