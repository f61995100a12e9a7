# Walls a library off from a Qt module in the build itself. Every class header of a Qt module
# includes the module's global header by its module path (<QtWidgets/qtwidgetsglobal.h>); a
# walled target finds that header first in walls/<module>/, whose #error stops the build. So
# <QtWidgets/QPushButton>, which Qt's include root would otherwise find, does not build there,
# and bare class headers (<QPushButton>) are not on such a target's include path at all.
#   fareboard_refuse_qt(Widgets target...)
function(fareboard_refuse_qt module)
  foreach(target IN LISTS ARGN)
    target_include_directories(${target} BEFORE PRIVATE
      ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/walls/${module})
  endforeach()
endfunction()
