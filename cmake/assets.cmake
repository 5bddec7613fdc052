# The game looks for a packaged file in two folders beside its executable: assets/, and built-assets/ for what the build
# makes or takes from the system.
set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/built-assets)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

foreach(font LeagueSpartan-Black.otf DejaVuSans-Bold.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/dejavu)
  configure_file(${FONT_${font}} ${BUILT_ASSETS}/Fonts/${font} COPYONLY)
endforeach()
