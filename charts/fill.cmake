# Chart filling from the genealogy database; included by charts/CMakeLists.txt.
target_sources(arvelin_charts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/WypelnianieWywodu.h ${CMAKE_CURRENT_LIST_DIR}/WypelnianieWywodu.cpp
)
