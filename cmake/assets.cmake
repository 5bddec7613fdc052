# The game looks for a packaged file in two folders beside its executable: assets/, and built-assets/ for what the build
# makes or takes from the system.
set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/built-assets)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

foreach(font LeagueSpartan-Black.otf DejaVuSans-Bold.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/dejavu)
  configure_file(${FONT_${font}} ${BUILT_ASSETS}/Fonts/${font} COPYONLY)
endforeach()

# add_database(NAME scripts...) runs the scripts of assets/Database, in order, into the packaged NAME.sqlite.
find_program(SQLITE_SHELL sqlite3 REQUIRED)
file(MAKE_DIRECTORY ${BUILT_ASSETS}/Database)
function(add_database name)
  set(file ${BUILT_ASSETS}/Database/${name}.sqlite)
  list(TRANSFORM ARGN REPLACE ".+" "${CMAKE_SOURCE_DIR}/assets/Database/\\0.sql" OUTPUT_VARIABLE scripts)
  list(TRANSFORM ARGN REPLACE ".+" ".read \\0.sql" OUTPUT_VARIABLE reads)
  add_custom_command(OUTPUT ${file} DEPENDS ${scripts} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Database VERBATIM
    COMMAND ${CMAKE_COMMAND} -E rm -f ${file}
    COMMAND ${SQLITE_SHELL} -bail ${file} BEGIN ${reads} COMMIT)
  target_sources(databases PRIVATE ${file})
endfunction()

add_custom_target(databases)
set(catalogue schema_common schema_catalogue creatures campaign quests farms)
add_database(scores-A ${catalogue})
add_database(scores-B ${catalogue} prices_b)
add_database(scores schema_common schema_player player)
