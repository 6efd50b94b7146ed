# What the tests need, each found or reported with the Debian package that
# brings it.

if(FIVELETTER_GTEST_SOURCE)
  if(NOT EXISTS "${FIVELETTER_GTEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${FIVELETTER_GTEST_SOURCE}: install "
                        "Debian's googletest (apt-get install googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FIVELETTER_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest was not found: install Debian's libgtest-dev "
                        "(apt-get install libgtest-dev)")
  endif()
endif()

find_package(Python3 QUIET COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(FATAL_ERROR "Python 3 was not found (the end-to-end tests are Python): install "
                      "Debian's python3 (apt-get install python3)")
endif()

# Registers every test case of a GoogleTest binary with CTest. Natively they
# are listed once, when the binary is built, so that suite runs started at
# once in one build folder do not rewrite the list under each other. Listing
# them under an emulator (wine) is slow, so there it is done when the tests run.
function(fiveletter_discover_tests target)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
  endif()
endfunction()

# Makes `target`, a GoogleTest binary whose sources are already given, a test
# of the project: it links the libraries named after it and GoogleTest's
# main(), knows where the shipped list is, gets the project's warnings and
# registers its cases with CTest.
function(fiveletter_test_target target)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE FIVELETTER_SHIPPED_LIST="${shipped_list}")
  fiveletter_warnings(${target})
  fiveletter_discover_tests(${target})
endfunction()
