target_sources(kalvo_app PRIVATE
    ${dir}/full_page.cpp ${dir}/full_page.h
    ${dir}/growing_text_edit.cpp ${dir}/growing_text_edit.h
    ${dir}/page_bar.cpp ${dir}/page_bar.h
)
