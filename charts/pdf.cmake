# The PDF export: the page drawn with Qt, then finished with libqpdf
# (document information, shared photo mask, protection); included by
# charts/CMakeLists.txt.
target_sources(arvelin_charts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/UkladPdf.h ${CMAKE_CURRENT_LIST_DIR}/UkladPdf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RysownikPdf.h ${CMAKE_CURRENT_LIST_DIR}/RysownikPdf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WykonczeniePdf.h ${CMAKE_CURRENT_LIST_DIR}/WykonczeniePdf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EksportPdf.h ${CMAKE_CURRENT_LIST_DIR}/EksportPdf.cpp
)
target_link_libraries(arvelin_charts PRIVATE PkgConfig::QPDF)
# We use std::shared_ptr only; this keeps libqpdf's old pointer type out.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/WykonczeniePdf.cpp
    PROPERTIES COMPILE_DEFINITIONS POINTERHOLDER_TRANSITION=4)
# clang 14 rejects libqpdf's headers in C++20 mode.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/WykonczeniePdf.cpp APPEND PROPERTY COMPILE_OPTIONS -std=c++17)
endif()
