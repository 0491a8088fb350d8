# The fuzz targets run briefly with the tests, under the label "fuzz": one
# test builds the clang tree of fuzz/ with its seeds (a fixture the others
# need), then each target fuzzes for ZARNIKEL_FUZZ_SECONDS from its seeds and
# replays its saved crash inputs (fuzz/crashes/<target>/). See fuzz/run to
# fuzz longer.
find_program(ZARNIKEL_CLANGXX clang++)
if(NOT ZARNIKEL_CLANGXX)
  message(WARNING "clang++ not found: the fuzz tests are left out")
  return()
endif()
set(ZARNIKEL_FUZZ_SECONDS 30 CACHE STRING "How long each fuzz target runs in the tests")

set(FUZZ_TREE ${CMAKE_BINARY_DIR}/fuzz-tree)
add_test(NAME fuzz_build COMMAND ${CMAKE_CURRENT_LIST_DIR}/run build ${FUZZ_TREE})
set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP fuzz_tree LABELS fuzz TIMEOUT 1200)

file(GLOB FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp)
foreach(source ${FUZZ_TARGET_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/run target ${FUZZ_TREE} ${name} ${ZARNIKEL_FUZZ_SECONDS})
  # Fuzzing reports through its own sanitizer options, not the suite's.
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED fuzz_tree LABELS fuzz TIMEOUT 300
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endforeach()
