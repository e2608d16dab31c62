set(ZELMOR_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <list> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A floor is a library made of some folders of src/. It and its users see those folders through a directory of links,
# not through src/ itself, so including a header from a floor above does not build.
function(zelmor_floor target)
  set(includes ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${includes})
  add_library(${target} STATIC)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${includes})
  target_precompile_headers(${target} PRIVATE ${ZELMOR_COMMON_HEADERS})
endfunction()

# The settings of the sanitized build, in each of its programs. A program keeps every library that it loads: the
# graphics drivers are unloaded at the end of a run with memory still held, which the leak checker would otherwise
# report, without names, as leaks of ours. The runtime.s options are in SanitizerOptions.cpp.
function(zelmor_sanitizer_settings target)
  if(ZELMOR_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/app/sanitizers/KeepLibrariesLoaded.cpp
                                     ${PROJECT_SOURCE_DIR}/src/app/sanitizers/SanitizerOptions.cpp)
  endif()
endfunction()
