target_sources(kalvo_app PRIVATE
    ${dir}/access_rows.cpp ${dir}/access_rows.h
    ${dir}/grid_size_section.cpp ${dir}/grid_size_section.h
    ${dir}/language_picker.cpp ${dir}/language_picker.h
    ${dir}/profile_manage.cpp ${dir}/profile_manage.h
    ${dir}/settings_controls.cpp ${dir}/settings_controls.h
    ${dir}/settings_sheet.cpp ${dir}/settings_sheet.h
    ${dir}/speaker_row.cpp ${dir}/speaker_row.h
)
