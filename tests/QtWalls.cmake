# Preprocesses one small source per Qt header with COMPILER and the include path of each library
# (DATA, LOGIC, WIDGETS: fareboard_data, fareboard_logic, fareboard, joined by "|"), in WORK.
# Each source must build where its module is linked and be refused where the library is walled
# off from it (cmake/QtWalls.cmake): by the wall's own error for a header named with its module,
# and as not found for a bare class header.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# header | what fareboard_data says | fareboard_logic | fareboard
set(cases
  "QtCore/QString|builds|builds|builds"
  "QtWidgets/QPushButton|Widgets|Widgets|builds"
  "QtWidgets/QWidget|Widgets|Widgets|builds"
  "QtWidgets/QtWidgets|Widgets|Widgets|builds"
  "QtWidgets|absent|absent|builds"
  "QWidget|absent|absent|builds"
  "QPushButton|absent|absent|builds"
  "QDialog|absent|absent|builds"
  "QMessageBox|absent|absent|builds"
  "QApplication|absent|absent|builds"
  "QtGui/QImage|Gui|builds|builds"
  "QImage|absent|builds|builds")
set(said_Widgets "built without Qt Widgets")
set(said_Gui "built without Qt Gui")
set(said_absent "No such file or directory|file not found")

set(faults "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(POP_FRONT fields header)
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(source "${WORK}/${name}.cpp")
  file(WRITE "${source}" "#include <${header}>\n")
  foreach(library IN ITEMS DATA LOGIC WIDGETS)
    list(POP_FRONT fields expected)
    string(REPLACE "|" ";" includes "${${library}}")
    list(TRANSFORM includes PREPEND "-I")
    execute_process(
      COMMAND ${COMPILER} -std=c++20 -fPIC -E ${includes} ${source} -o ${WORK}/${name}.i
      RESULT_VARIABLE result ERROR_VARIABLE said)
    if(expected STREQUAL "builds")
      if(NOT result EQUAL 0)
        string(APPEND faults "<${header}> does not build with ${library}:\n${said}\n")
      endif()
    elseif(result EQUAL 0)
      string(APPEND faults "<${header}> builds with ${library}\n")
    elseif(NOT said MATCHES "${said_${expected}}")
      string(APPEND faults "<${header}> with ${library} fails otherwise than refused:\n${said}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Qt headers against the libraries' walls:\n${faults}")
endif()
