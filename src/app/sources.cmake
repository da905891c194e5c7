target_sources(kalvo_app PRIVATE
    ${dir}/app_main.cpp ${dir}/app_main.h
    ${dir}/app_providers.cpp ${dir}/app_providers.h
    ${dir}/app_scope.cpp ${dir}/app_scope.h
    ${dir}/command_line.cpp ${dir}/command_line.h
    ${dir}/kalvo_app.cpp ${dir}/kalvo_app.h
)
