# The loading-progress dialog and the data module's XML reader.
arvelin_add_test(app_xml_tests APP widgets
    SOURCES
        AppTestSupport.h
        TFormWczytywanieDanychTest.cpp
    LIBS arvelin_app arvelin_platform_testing)
target_include_directories(app_xml_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
