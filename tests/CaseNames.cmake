# Lists the tests of every program in PROGRAMS and fails on a parameterised case that shows
# up as a bare index or as the raw bytes of its parameter.
string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${program} --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests")
  endif()
  string(REGEX MATCHALL "[^\n]*(/[0-9]+  #|-byte object)[^\n]*" unnamed "${listing}")
  if(unnamed)
    list(JOIN unnamed "\n" shown)
    message(FATAL_ERROR "${program}: cases without a readable name:\n${shown}")
  endif()
endforeach()
