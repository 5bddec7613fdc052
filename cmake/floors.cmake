# add_floor(NAME [ON lower floors...] [USES libraries...])
# Makes the library of src/NAME. Its include path holds a link to its own folder and those of the floors that it stands
# on, and nothing else, so an include that runs upward or sideways does not compile.
function(add_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)

  set(include_root ${CMAKE_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
  use_common_headers(${name})
endfunction()
