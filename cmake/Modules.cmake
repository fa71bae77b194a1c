# game_module(NAME DIR [DEPS ...] [TEST_DEPS ...])
# Builds DIR/*.cpp into library NAME (an interface library while the folder has
# no sources yet) and tests/DIR/*.cpp into NAME_tests, registered with CTest.
include(GoogleTest)

set(GAME_WARNINGS -Wall -Wextra -Wpedantic -Werror)

function(game_warnings target)
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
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
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endfunction()
