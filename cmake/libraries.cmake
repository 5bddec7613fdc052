find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET sigc++-3.0 fmt)
# alsa is the sound library under SDL's audio, whose own error lines the mixer takes into the debug log.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer alsa)
pkg_check_modules(GRAPHICS REQUIRED IMPORTED_TARGET glesv2 freetype2 harfbuzz)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET theoradec ogg)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)

# Their feature macros add nothing under GCC, and would keep a target from using the precompiled headers.
set_target_properties(PkgConfig::SDL PkgConfig::GRAPHICS PkgConfig::MEDIA PkgConfig::CURL
                      PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The library headers that nearly every file includes, compiled once for all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common PUBLIC PkgConfig::COMMON Threads::Threads)
target_precompile_headers(common PRIVATE
  <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
  <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <sigc++/sigc++.h>)

function(use_common_headers target)
  target_link_libraries(${target} PUBLIC common)
  target_precompile_headers(${target} REUSE_FROM common)
endfunction()
