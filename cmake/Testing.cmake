# GoogleTest for both trees: Debian's package natively, its sources for Windows.
if(WIN32)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

add_library(terrax_test_main STATIC ${CMAKE_SOURCE_DIR}/runtime/tests/TestMain.cpp)
target_link_libraries(terrax_test_main PUBLIC GTest::gtest terrax_runtime)

# terrax_add_test(NAME SOURCES sources... LIBS libs...): one GoogleTest executable, one CTest entry.
function(terrax_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  terrax_add_test_with_main(${name} terrax_test_main "${T_SOURCES}" "${T_LIBS}")
endfunction()

# terrax_add_windows_test(NAME SOURCES sources... LIBS libs...): as terrax_add_test,
# but the tests run as the main function of the program start-up (RunProgram).
function(terrax_add_windows_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  terrax_add_test_with_main(${name} terrax_windows_test_main "${T_SOURCES}" "${T_LIBS}")
endfunction()

function(terrax_add_test_with_main name main sources libs)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${main} ${libs})
  add_test(NAME ${name} COMMAND ${name})
  # A Wine test that hangs must fail, not stall the run.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
