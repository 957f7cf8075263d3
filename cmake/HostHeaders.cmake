# The header-only libraries (nlohmann-json, glm, stb) for the Emscripten build,
# taken from the build machine's Debian packages. The cross compiler must not
# see /usr/include as a whole (glibc's headers would shadow Emscripten's libc),
# so each library's folder is linked into a folder of its own in the build tree.

set(TIMESEEK_HOST_INCLUDE_ROOT "/usr/include" CACHE PATH "Where the host's header-only libraries are")
set(TIMESEEK_HOST_INCLUDE_DIR "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${TIMESEEK_HOST_INCLUDE_DIR}")

foreach(library nlohmann glm stb)
  set(source "${TIMESEEK_HOST_INCLUDE_ROOT}/${library}")
  if(NOT IS_DIRECTORY "${source}")
    message(FATAL_ERROR "${source} is missing: the web build needs the host's ${library} headers "
                        "(bash tools/setup.sh installs them)")
  endif()
  if(NOT EXISTS "${TIMESEEK_HOST_INCLUDE_DIR}/${library}")
    file(CREATE_LINK "${source}" "${TIMESEEK_HOST_INCLUDE_DIR}/${library}" SYMBOLIC)
  endif()
endforeach()

add_library(timeseek_host_headers INTERFACE)
target_include_directories(timeseek_host_headers SYSTEM INTERFACE "${TIMESEEK_HOST_INCLUDE_DIR}")
add_library(nlohmann_json::nlohmann_json ALIAS timeseek_host_headers)
add_library(glm::glm ALIAS timeseek_host_headers)
