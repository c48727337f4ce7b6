# Checks that each library includes only its own layer and the layers below
# it, and that none of them includes Qt Widgets:
#   cmake -DROOT=<source folder> -P Warstwy.cmake
set(dozwolone_platform "platform")
set(dozwolone_model "model|platform")
set(dozwolone_charts "charts|model|platform")
set(dozwolone_import "import|model|platform")

set(bledy "")
foreach(warstwa platform model charts import)
  file(GLOB_RECURSE pliki "${ROOT}/${warstwa}/*.h" "${ROOT}/${warstwa}/*.cpp" "${ROOT}/${warstwa}/*.inc")
  foreach(plik IN LISTS pliki)
    file(STRINGS "${plik}" wlaczenia REGEX "^[ \t]*#[ \t]*include")
    foreach(linia IN LISTS wlaczenia)
      if(linia MATCHES "\"([a-z]+)/" AND NOT CMAKE_MATCH_1 MATCHES "^(${dozwolone_${warstwa}})$")
        string(APPEND bledy "${plik}: ${linia}\n")
      elseif(linia MATCHES "<(QtWidgets|QtPrintSupport|QWidget|QApplication|QMessageBox|QDialog|QFileDialog|QMainWindow)[/>]")
        string(APPEND bledy "${plik}: ${linia}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bledy)
  message(FATAL_ERROR "Includes that cross the layers:\n${bledy}")
endif()
