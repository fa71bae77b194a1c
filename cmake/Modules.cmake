# game_module(NAME DIR [DEPS ...] [TEST_DEPS ...])
# Builds DIR/*.cpp into library NAME (an interface library while the folder has
# no sources yet) and tests/DIR/*.cpp into NAME_tests, registered with CTest.
# Warnings are errors in our own builds (./test and CI turn this on), not in a build type a
# user or packager picks: optimisers such as GCC 12's at -O2 give false warnings in libstdc++.
option(GAME_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
set(GAME_WARNINGS -Wall -Wextra -Wpedantic)
if(GAME_WARNINGS_AS_ERRORS)
  list(APPEND GAME_WARNINGS -Werror)
endif()

function(game_warnings target)
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
endfunction()

# game_test(TARGET [ENVIRONMENT VAR=VALUE...])
# Registers a test binary with CTest as one test, run whole in one process, so that state a
# test leaves behind for the next fails the run as it would for anyone running the binary.
function(game_test target)
  cmake_parse_arguments(T "" "" "ENVIRONMENT" ${ARGN})
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  if(T_ENVIRONMENT)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
endfunction()

function(game_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    game_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} test_support)
    game_warnings(${name}_tests)
    game_test(${name}_tests)
  endif()
endfunction()
