# Instruments everything configured after this point. The sanitized build runs the tests with
# AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer, so a bad access, a leak
# or undefined behaviour fails the test that caused it. The fuzz build adds libFuzzer's coverage
# on top, which only clang provides.
if(KESTROVA_SANITIZE OR KESTROVA_BUILD_FUZZERS)
  set(kestrova_sanitizer_flags
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${kestrova_sanitizer_flags})
  add_link_options(${kestrova_sanitizer_flags})
endif()

if(KESTROVA_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
