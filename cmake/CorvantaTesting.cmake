# Test helpers shared by every subsystem folder.
include(GoogleTest)

# A test program's own code, assertions and tables of cases, compiles at -Og: -O2 took a third more
# time over it for no gain. The code under test stays in its libraries, built as the build type says.
add_library(corvanta_test_program INTERFACE)
target_compile_options(corvanta_test_program INTERFACE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)

# A test's compile command names no absolute path, so that the compiler cache serves a checkout at
# any path. Qt Test defines its target's build and source folders for QFINDTESTDATA, which no test
# uses: the window tests take its headers and library without those definitions. A path a test
# needs is defined for the one source that reads it.
add_library(corvanta_qt_test INTERFACE)
target_link_libraries(corvanta_qt_test INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Widgets corvanta_test_program)
target_include_directories(corvanta_qt_test SYSTEM INTERFACE
                           $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(corvanta_qt_test INTERFACE QT_TESTLIB_LIB)

# corvanta_gtest(<name> SOURCES <files...> LIBS <libraries...> [LABELS <labels...>])
# A GoogleTest executable whose cases are registered one by one with ctest.
function(corvanta_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main
                                        corvanta_test_program)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# corvanta_qtest(<name> SOURCES <files...> LIBS <libraries...>)
# A Qt Test executable for window code, run offscreen.
function(corvanta_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvanta_qt_test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
