kalvo_add_test(tst_scanning SOURCES tst_scanning.cpp)
