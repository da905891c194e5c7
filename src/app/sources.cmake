target_sources(kalvo_app PRIVATE
    ${dir}/app_scope.cpp
    ${dir}/app_scope.h
)
