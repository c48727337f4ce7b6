# The chart window, the frame editor and the photo viewer, with the logic they drive.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PoleRysunku.h ${CMAKE_CURRENT_LIST_DIR}/PoleRysunku.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidokWywodu.h ${CMAKE_CURRENT_LIST_DIR}/WidokWywodu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EdycjaRamki.h ${CMAKE_CURRENT_LIST_DIR}/EdycjaRamki.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WycinekPodgladu.h ${CMAKE_CURRENT_LIST_DIR}/WycinekPodgladu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjektWywodu.h ${CMAKE_CURRENT_LIST_DIR}/ProjektWywodu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EksportWywodu.h ${CMAKE_CURRENT_LIST_DIR}/EksportWywodu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PowiekszenieZdjecia.h ${CMAKE_CURRENT_LIST_DIR}/PowiekszenieZdjecia.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormPwiekszenie.h ${CMAKE_CURRENT_LIST_DIR}/TFormPwiekszenie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormEdycjaDanych.h ${CMAKE_CURRENT_LIST_DIR}/TFormEdycjaDanych.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TWywodPrzodkowForm.h ${CMAKE_CURRENT_LIST_DIR}/TWywodPrzodkowForm.cpp
)
