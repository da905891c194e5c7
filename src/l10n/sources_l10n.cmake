target_sources(kalvo_core PRIVATE
    ${dir}/app_localizations.cpp
    ${dir}/app_localizations.h
    ${dir}/ui_language.cpp
    ${dir}/ui_language.h
)
