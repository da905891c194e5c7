target_sources(kalvo_app PRIVATE
    ${dir}/growing_text_edit.cpp ${dir}/growing_text_edit.h
    ${dir}/page_bar.cpp ${dir}/page_bar.h
)
