# Declares the library of a top-level folder. The folders below it add their own files with target_sources().
function(orvane_library name)
  add_library(${name} STATIC CMakeLists.txt)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Declares the test program of the calling folder: tests/engine/core/time builds test_engine_core_time, whose
# tests carry the label engine/core/time and each run in a process of their own.
#   orvane_tests(SOURCES a_test.cpp ... [LIBRARIES more ...] [TIMEOUT seconds])
function(orvane_tests)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "test_${label}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBRARIES} test_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(label MATCHES "^(game|play|sample)")
    add_dependencies(${name} data)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# Declares the benchmark program bench_<name>, built from <name>_bench.cpp by the target "benchmarks".
function(orvane_benchmark name)
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${name}_bench.cpp)
  target_link_libraries(bench_${name} PRIVATE test_support ${ARGN} benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(benchmarks bench_${name})
endfunction()
