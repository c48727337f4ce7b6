# The new-project dialog, the person picker and the template picker, with the
# logic they drive.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PrzyciskiOkna.h ${CMAKE_CURRENT_LIST_DIR}/PrzyciskiOkna.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaskaNazwy.h ${CMAKE_CURRENT_LIST_DIR}/MaskaNazwy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListaOsob.h ${CMAKE_CURRENT_LIST_DIR}/ListaOsob.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UstawieniaProjektu.h ${CMAKE_CURRENT_LIST_DIR}/UstawieniaProjektu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormSzablony.h ${CMAKE_CURRENT_LIST_DIR}/TFormSzablony.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormListaOsobVX.h ${CMAKE_CURRENT_LIST_DIR}/TFormListaOsobVX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormWyborTestuVX.h ${CMAKE_CURRENT_LIST_DIR}/TFormWyborTestuVX.cpp
)
