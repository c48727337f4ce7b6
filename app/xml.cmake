# The data module with the XML export reader, and the loading-progress dialog.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TFormWczytywanieDanych.h ${CMAKE_CURRENT_LIST_DIR}/TFormWczytywanieDanych.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModulDanych.h ${CMAKE_CURRENT_LIST_DIR}/ModulDanych.cpp
)
target_link_libraries(arvelin_app PUBLIC arvelin_import)
