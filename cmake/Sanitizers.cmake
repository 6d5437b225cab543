# Sanitizer and fuzzing builds of the whole tree.
#
#   -DORVENTA_SANITIZE=ON  AddressSanitizer and UndefinedBehaviorSanitizer in
#                          every library, program and test (g++ or clang);
#                          ctest then runs the suites, the damaged-file
#                          fixtures among them, under both.
#   -DORVENTA_FUZZ=ON      the same, plus one libFuzzer harness per file reader
#                          under build/fuzz (clang only: configure with
#                          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++).
#                          fuzz/README.md tells how to run them.
option(ORVENTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVENTA_FUZZ "Build the libFuzzer harnesses of the file readers (clang; implies ORVENTA_SANITIZE)" OFF)

if(ORVENTA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVENTA_FUZZ needs clang's libFuzzer: configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(ORVENTA_SANITIZE ON)
  # Coverage for the fuzzer in everything; the harnesses add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ORVENTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
