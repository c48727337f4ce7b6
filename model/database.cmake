# The genealogy database, its record kinds and the person texts.
target_sources(arvelin_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ListaAtrybutow.h ${CMAKE_CURRENT_LIST_DIR}/ListaAtrybutow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QMComment.h
    ${CMAKE_CURRENT_LIST_DIR}/RozbijListeLiczb.h ${CMAKE_CURRENT_LIST_DIR}/RozbijListeLiczb.cpp
)
