# kalvo_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One Qt Test executable, registered with CTest on the offscreen platform.
function(kalvo_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE kalvo_app kalvo_test_support Qt6::Test ${arg_LIBS})
    if(KALVO_PCH)
        target_precompile_headers(${name} REUSE_FROM kalvo_test_support)
        target_compile_options(${name} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false"
        TIMEOUT 300)
endfunction()
