# Helpers that give every Timeseek target the same language level, warnings and
# sanitizer flags, so that each subsystem's CMakeLists only lists its files and
# its dependencies.

function(timeseek_apply_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O3 warns falsely about std::string concatenation (its bug 105651).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(EMSCRIPTEN)
    # Emscripten's clang 14 and libc++ have coroutines only as std::experimental
    # (see platform/coroutine.h), and warn that the name will go.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
  if(TIMESEEK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TIMESEEK_VALIDATE)
    target_compile_definitions(${target} PUBLIC TIMESEEK_VALIDATE)
  endif()
  if(TIMESEEK_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# timeseek_library(<name> SOURCES ... DEPENDS ...)
# Makes the static library timeseek_<name> whose headers are included as
# "<folder>/<file>.h" from src/.
function(timeseek_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(timeseek_${name} STATIC ${ARG_SOURCES})
  target_include_directories(timeseek_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(timeseek_${name} PUBLIC ${ARG_DEPENDS})
  timeseek_apply_options(timeseek_${name})
endfunction()

# timeseek_test_folder(<folder> SOURCES ... DEPENDS ...)
# One GoogleTest executable per tests/ folder, registered with CTest case by case.
function(timeseek_test_folder folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target timeseek_${folder}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} timeseek_test_support GTest::gtest_main GTest::gmock)
  timeseek_apply_options(${target})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "TIMESEEK_ASSETS=${TIMESEEK_ASSETS_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
