# Group photos and the other program's saved tree views.
target_sources(arvelin_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ZG_Zdjecie.h ${CMAKE_CURRENT_LIST_DIR}/ZG_Zdjecie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TUstawieniaElementu.h
    ${CMAKE_CURRENT_LIST_DIR}/ZestawParametrow.h ${CMAKE_CURRENT_LIST_DIR}/ZestawParametrow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StanRysunkuWidoku.h ${CMAKE_CURRENT_LIST_DIR}/StanRysunkuWidoku.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TWidok.h ${CMAKE_CURRENT_LIST_DIR}/TWidok.cpp
)
