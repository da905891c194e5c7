kalvo_add_test(tst_host SOURCES tst_host.cpp LIBS kalvo_host)
