# The GEDCOM import form; included by app/CMakeLists.txt.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TFormGedcomImport.h ${CMAKE_CURRENT_LIST_DIR}/TFormGedcomImport.cpp
)
target_link_libraries(arvelin_app PUBLIC arvelin_import)
