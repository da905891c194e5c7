kalvo_add_test(tst_modal SOURCES tst_modal.cpp)
