# The reader of the other program's XML database export; included by
# import/CMakeLists.txt.
target_sources(arvelin_import PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/xml/ElementXml.h ${CMAKE_CURRENT_LIST_DIR}/xml/ElementXml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml/CzytnikXml.h ${CMAKE_CURRENT_LIST_DIR}/xml/CzytnikXml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml/LicznikiWczytywania.h ${CMAKE_CURRENT_LIST_DIR}/xml/LicznikiWczytywania.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml/FormatEksportuXml.h ${CMAKE_CURRENT_LIST_DIR}/xml/FormatEksportuXml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml/TDM.h ${CMAKE_CURRENT_LIST_DIR}/xml/TDM.cpp
)
target_include_directories(arvelin_import PUBLIC ${CMAKE_CURRENT_LIST_DIR}/xml)
target_link_libraries(arvelin_import PUBLIC PkgConfig::LIBXML2)
