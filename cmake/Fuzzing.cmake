# -DORVENTA_FUZZ=ON: one libFuzzer harness per file reader under build/fuzz
# (fuzz/README.md tells how to run them). clang only: configure with
# -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++. Everything is then
# built with the fuzzer's coverage and, unless ORVENTA_SANITIZE names other
# sanitizers, with AddressSanitizer and UndefinedBehaviorSanitizer.
option(ORVENTA_FUZZ "Build the libFuzzer harnesses of the file readers (clang)" OFF)

if(ORVENTA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVENTA_FUZZ needs clang's libFuzzer: configure with "
                        "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  if(NOT ORVENTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
