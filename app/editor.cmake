# The template editor, a developer tool the start window opens from a hidden button.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ZnacznikSzablonu.h ${CMAKE_CURRENT_LIST_DIR}/ZnacznikSzablonu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormZnacznik.h ${CMAKE_CURRENT_LIST_DIR}/TFormZnacznik.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormSzablon.h ${CMAKE_CURRENT_LIST_DIR}/TFormSzablon.cpp
)
