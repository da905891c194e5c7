kalvo_add_test(tst_talker SOURCES tst_talker.cpp)
