kalvo_add_test(tst_welcome SOURCES tst_welcome.cpp)
