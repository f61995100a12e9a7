# Runs the layer check (CHECK, tests/Layers.cmake) over two small trees made in WORK: one file per
# fault must fail the check, which names each of them and nothing else; a clean tree must pass.
file(REMOVE_RECURSE "${WORK}")

function(write tree file text)
  file(WRITE "${WORK}/${tree}/${file}" "${text}\n")
endfunction()

# The same headers in both trees, and no fault in them.
foreach(tree IN ITEMS clean faulty)
  write(${tree} host/Low.h "#pragma once\n#include <vector>")
  write(${tree} options/Record.h "#pragma once")
  write(${tree} app/High.h "#pragma once\n#include \"host/Low.h\"")
endforeach()

# Includes of the own folder (by its name or beside the file), of lower folders, of a subfolder
# and of outside headers, in every ending the check reads.
write(clean app/High.cpp
  "#include \"High.h\"\n#include \"app/High.h\"\n#include \"options/Record.h\"\n#include <QString>")
write(clean app/Inline.inl "#include \"host/Low.h\"\n#include <QtWidgets/QPushButton>")
write(clean settings/pages/Page.hpp "#include \"settings/bound/Bound.hh\"\n#include <sys/stat.h>")
write(clean settings/bound/Bound.hh "#include \"host/Low.h\"")

# One fault a file; each expected line is what the check must say of it.
set(expected "")
macro(fault file text said)
  write(faulty ${file} "${text}")
  list(APPEND expected "${said}")
endmacro()
fault(host/Up.cpp "#include <vector>\n#include \"app/High.h\"" "src/host/Up.cpp:2: host includes app, not below it")
fault(fares/Sideways.cpp "#include \"options/Record.h\"" "src/fares/Sideways.cpp:1: fares includes options, not below it")
fault(host/Angle.cpp "#include <app/High.h>" "src/host/Angle.cpp:1: <app/High.h> is ours: include it in quotes")
fault(board/Parent.cpp "#include \"../app/High.h\"" "src/board/Parent.cpp:1: ../app/High.h is a relative path: name it from src/")
fault(board/Here.cpp "#include \"./Here.h\"" "src/board/Here.cpp:1: ./Here.h is a relative path: name it from src/")
fault(board/Through.cpp "#include \"host/../app/High.h\"" "src/board/Through.cpp:1: host/../app/High.h is a relative path: name it from src/")
fault(host/Template.hpp "#include \"app/High.h\"" "src/host/Template.hpp:1: host includes app, not below it")
fault(host/Inline.inl "#include \"app/High.h\"" "src/host/Inline.inl:1: host includes app, not below it")
fault(host/Other.hh "#include \"app/High.h\"" "src/host/Other.hh:1: host includes app, not below it")
fault(host/Other.hxx "#include \"app/High.h\"" "src/host/Other.hxx:1: host includes app, not below it")
fault(stray/Lost.h "#pragma once" "src/stray: a folder without a layer")

function(check tree)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${WORK}/${tree} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

check(clean)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The clean tree fails the check:\n${output}")
endif()

check(faulty)
if(result EQUAL 0)
  message(FATAL_ERROR "The faulty tree passes the check")
endif()
set(missed "")
foreach(said IN LISTS expected)
  string(FIND "${output}" "${said}" at)
  if(at EQUAL -1)
    string(APPEND missed "  ${said}\n")
  endif()
endforeach()
string(REGEX MATCHALL "\nsrc/[^\n]*" named "${output}")
list(LENGTH named named_count)
list(LENGTH expected expected_count)
if(missed OR NOT named_count EQUAL expected_count)
  message(FATAL_ERROR "The check should have named exactly:\n${missed}\nIt said:\n${output}")
endif()
