kalvo_add_test(tst_app_localizations SOURCES tst_app_localizations.cpp)
# The message keys are read from the English translation file, the source the catalogues are compiled from.
target_compile_definitions(tst_app_localizations PRIVATE
    KALVO_ENGLISH_TS="${PROJECT_SOURCE_DIR}/src/l10n/translations/kalvo_en.ts")
