target_sources(kalvo_core PRIVATE
    ${dir}/obf_media.cpp ${dir}/obf_media.h
    ${dir}/obf_reader.cpp ${dir}/obf_reader.h
    ${dir}/obf_service.cpp ${dir}/obf_service.h
    ${dir}/profile_file_import.cpp ${dir}/profile_file_import.h
    ${dir}/remote_pictures.cpp ${dir}/remote_pictures.h
    ${dir}/zip_archive.cpp ${dir}/zip_archive.h
)
