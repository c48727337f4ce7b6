# Group photos and the other program's saved tree views.
target_sources(arvelin_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ZG_Zdjecie.h ${CMAKE_CURRENT_LIST_DIR}/ZG_Zdjecie.cpp
)
