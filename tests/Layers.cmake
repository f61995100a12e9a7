# Holds the folders of SOURCES (src/) to their layers: a file includes only headers of its own
# folder or of a lower layer. Fails naming every file and line whose include goes up or
# sideways, names one of our headers in angle brackets or by a path with `.`, `..` or a leading
# `/` (both would pass a folder by unseen), and every folder that has no layer. Every C and C++
# file is read, whatever its ending (.h, .hpp, .inl, .cpp ...).
#
# Lowest first; the folders of one layer, joined by commas, do not include each other.
set(layers
  host
  desktop
  fares,options
  announce
  opendata,sound,stopname,tickets
  drive
  board,lcd
  passenger,recording,timetable
  settings
  control
  app)

set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(faults "")
file(GLOB folders RELATIVE "${SOURCES}" "${SOURCES}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${SOURCES}/${folder}" AND NOT DEFINED rank_${folder})
    string(APPEND faults "src/${folder}: a folder without a layer\n")
  endif()
endforeach()

set(patterns "")
foreach(ending IN ITEMS h hh hpp hxx h++ inl ipp tpp tcc c cc cpp cxx c++)
  list(APPEND patterns "${SOURCES}/*.${ending}")
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCES}" ${patterns})
list(SORT files)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" own "${file}")
  if(NOT DEFINED rank_${own})
    continue()
  endif()
  # Read as one text and split at line ends, with the characters a CMake list gives meaning
  # to taken out first, so that every line keeps its number.
  file(READ "${SOURCES}/${file}" text)
  string(REGEX REPLACE "[][;\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      continue()
    endif()
    set(bracket "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    set(where "src/${file}:${number}")
    if(path MATCHES "^/|(^|/)\\.\\.?(/|$)")
      string(APPEND faults "${where}: ${path} is a relative path: name it from src/\n")
      continue()
    endif()
    if(NOT path MATCHES "^([^/]+)/")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    if(NOT DEFINED rank_${included})
      continue()
    endif()
    if(bracket STREQUAL "<")
      string(APPEND faults "${where}: <${path}> is ours: include it in quotes\n")
      continue()
    endif()
    if(included STREQUAL own)
      continue()
    endif()
    if(NOT rank_${included} LESS rank_${own})
      string(APPEND faults "${where}: ${own} includes ${included}, not below it\n")
    endif()
  endforeach()
endforeach()

if(faults)
  # One fault a line as written, where an error's text would be wrapped.
  message(NOTICE "Includes against the layers:\n${faults}")
  message(FATAL_ERROR "Includes against the layers")
endif()
