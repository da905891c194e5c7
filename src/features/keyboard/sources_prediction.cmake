target_sources(kalvo_core PRIVATE
    ${dir}/prediction_service.cpp ${dir}/prediction_service.h
)
