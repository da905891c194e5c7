target_sources(kalvo_core PRIVATE
    ${dir}/auto_backup.cpp ${dir}/auto_backup.h
    ${dir}/backup_service.cpp ${dir}/backup_service.h
    ${dir}/export_names.cpp ${dir}/export_names.h
)
