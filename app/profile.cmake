# The display-options form and the report preview with its paging, RTF and PDF forms.
target_sources(arvelin_app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/UkladRaportu.h ${CMAKE_CURRENT_LIST_DIR}/UkladRaportu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RaportRTF.h ${CMAKE_CURRENT_LIST_DIR}/RaportRTF.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TfrmPreview.h ${CMAKE_CURRENT_LIST_DIR}/TfrmPreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormDostep.h ${CMAKE_CURRENT_LIST_DIR}/TFormDostep.cpp
)
target_link_libraries(arvelin_app PUBLIC Qt6::PrintSupport)
