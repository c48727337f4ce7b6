# The other program's display-filter profile and the description format derived from it.
target_sources(arvelin_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FiltrDanych.h ${CMAKE_CURRENT_LIST_DIR}/FiltrDanych.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DostepnoscDanych.h ${CMAKE_CURRENT_LIST_DIR}/DostepnoscDanych.cpp
)
