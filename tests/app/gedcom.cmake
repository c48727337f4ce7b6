# The GEDCOM import form and the GEDCOM data files it reads for the start window.
arvelin_add_test(app_gedcom_tests APP widgets
    SOURCES
        AppTestSupport.h
        TFormGedcomImportTest.cpp
    LIBS arvelin_app arvelin_platform_testing)
target_include_directories(app_gedcom_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
