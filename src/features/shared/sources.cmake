target_sources(kalvo_app PRIVATE
    ${dir}/busy_indicator.cpp ${dir}/busy_indicator.h
    ${dir}/icons.cpp ${dir}/icons.h
    ${dir}/modal.cpp ${dir}/modal.h
    ${dir}/access_options.cpp ${dir}/access_options.h
    ${dir}/scan_overlay.cpp ${dir}/scan_overlay.h
    ${dir}/page_scanner.cpp ${dir}/page_scanner.h
    ${dir}/dwell_selector.cpp ${dir}/dwell_selector.h
)
