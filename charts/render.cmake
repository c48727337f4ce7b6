# Template pictures (cipher and choice of file), photo helpers, the chart
# renderer and the picture export; included by charts/CMakeLists.txt.

# The template picture password is a build setting; it reaches the code as a
# generated header of byte escapes so that no character of it needs quoting.
string(HEX "${ARVELIN_TEMPLATE_PASSWORD}" _arvelin_haslo_hex)
string(REGEX REPLACE "(..)" "\"\\\\x\\1\" " _arvelin_haslo_bajty "${_arvelin_haslo_hex}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/render/HasloObrazowSzablonow.h
     CONTENT "#pragma once\n// Generated from ARVELIN_TEMPLATE_PASSWORD.\ninline constexpr char ArvelinHasloObrazowSzablonow[] = \"\" ${_arvelin_haslo_bajty};\n")

target_sources(arvelin_charts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Rc4.h ${CMAKE_CURRENT_LIST_DIR}/Rc4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SzyfrPlikow.h ${CMAKE_CURRENT_LIST_DIR}/SzyfrPlikow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZdjecieDoRysowania.h ${CMAKE_CURRENT_LIST_DIR}/ZdjecieDoRysowania.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PomocnikiZdjec.h ${CMAKE_CURRENT_LIST_DIR}/PomocnikiZdjec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObrazySzablonow.h ${CMAKE_CURRENT_LIST_DIR}/ObrazySzablonow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CzcionkaWywodu.h ${CMAKE_CURRENT_LIST_DIR}/CzcionkaWywodu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RysownikWywodu.h ${CMAKE_CURRENT_LIST_DIR}/RysownikWywodu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EksportObrazu.h ${CMAKE_CURRENT_LIST_DIR}/EksportObrazu.cpp
)
target_include_directories(arvelin_charts PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/render)
