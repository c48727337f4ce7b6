# The genealogy database, its record kinds and the person texts.
target_sources(arvelin_model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ListaAtrybutow.h ${CMAKE_CURRENT_LIST_DIR}/ListaAtrybutow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabelaAtrybutow.h
    ${CMAKE_CURRENT_LIST_DIR}/TekstyDodatkowe.h
    ${CMAKE_CURRENT_LIST_DIR}/ListaRekordow.h
    ${CMAKE_CURRENT_LIST_DIR}/QMComment.h
    ${CMAKE_CURRENT_LIST_DIR}/RozbijListeLiczb.h ${CMAKE_CURRENT_LIST_DIR}/RozbijListeLiczb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QM_OpisOsoby.h ${CMAKE_CURRENT_LIST_DIR}/QM_OpisOsoby.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TDaneOsoby.h ${CMAKE_CURRENT_LIST_DIR}/TDaneOsoby.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TRodzina.h ${CMAKE_CURRENT_LIST_DIR}/TRodzina.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TZdjecie.h ${CMAKE_CURRENT_LIST_DIR}/TZdjecie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TZdarzenie.h ${CMAKE_CURRENT_LIST_DIR}/TZdarzenie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TMiejsce.h ${CMAKE_CURRENT_LIST_DIR}/TMiejsce.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TZrodlo.h ${CMAKE_CURRENT_LIST_DIR}/TZrodlo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TZrodloOdwolanie.h ${CMAKE_CURRENT_LIST_DIR}/TZrodloOdwolanie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TKartaGrobu.h ${CMAKE_CURRENT_LIST_DIR}/TKartaGrobu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QMBaza.h ${CMAKE_CURRENT_LIST_DIR}/QMBaza.cpp
)
