# ctest entries that run the part of a test or benchmark program that a
# filter selects. Such an entry fails when its filter selects nothing: a test
# or benchmark renamed or removed would otherwise run nothing and pass.
# GoogleTest 1.12 has no option for it (its own check came later), and
# Google Benchmark tells an empty selection on its error stream yet ends
# with status 0: the entry fails on the line each prints for it.
#
#   orventa_add_filtered_gtest(NAME <name> FILTER <tests> COMMAND <program> [<arguments>...]
#                              [WORKING_DIRECTORY <folder>])
#   orventa_add_filtered_benchmark(NAME <name> FILTER <regex> COMMAND <program> [<arguments>...]
#                                  [WORKING_DIRECTORY <folder>])
#
# The program gets --gtest_filter=<tests> or --benchmark_filter=<regex> after
# its arguments; the entry's other properties are set as for any test.

# What GoogleTest prints when its filter selected no test.
set(ORVENTA_NO_TEST_SELECTED "\\] 0 tests from 0 test suites ran\\.")
# What Google Benchmark prints when its filter selected no benchmark.
set(ORVENTA_NO_BENCHMARK_SELECTED "Failed to match any benchmarks against regex")

function(orventa_add_filtered_test kind)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME;FILTER;WORKING_DIRECTORY" "COMMAND")
  if(NOT ARG_NAME OR NOT ARG_COMMAND OR "${ARG_FILTER}" STREQUAL "")
    message(FATAL_ERROR "orventa_add_filtered_${kind}: NAME, FILTER and COMMAND are needed")
  endif()
  if(kind STREQUAL "gtest")
    set(option "--gtest_filter=${ARG_FILTER}")
    set(nothing "${ORVENTA_NO_TEST_SELECTED}")
  else()
    set(option "--benchmark_filter=${ARG_FILTER}")
    set(nothing "${ORVENTA_NO_BENCHMARK_SELECTED}")
  endif()
  if(ARG_WORKING_DIRECTORY)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND} ${option} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND} ${option})
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES FAIL_REGULAR_EXPRESSION "${nothing}")
  # The environment every test gets (ORVENTA_TEST_ENVIRONMENT, e.g. the
  # sanitizers' options).
  if(ORVENTA_TEST_ENVIRONMENT)
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${ORVENTA_TEST_ENVIRONMENT}")
  endif()
endfunction()

function(orventa_add_filtered_gtest)
  orventa_add_filtered_test(gtest ${ARGN})
endfunction()

function(orventa_add_filtered_benchmark)
  orventa_add_filtered_test(benchmark ${ARGN})
endfunction()
