# The display-options form and the report preview.
arvelin_add_test(app_profile_tests APP widgets
    SOURCES
        AppTestSupport.h
        TfrmPreviewTest.cpp
        TFormDostepTest.cpp
    LIBS arvelin_app arvelin_platform_testing)
target_include_directories(app_profile_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
