# The usage report: sums of the usage log, its CSV form and its clearing, without widgets.
target_sources(kalvo_core PRIVATE
    ${dir}/usage_report.cpp ${dir}/usage_report.h
)
target_sources(kalvo_app PRIVATE
    ${dir}/usage_report_dialog.cpp ${dir}/usage_report_dialog.h
)
