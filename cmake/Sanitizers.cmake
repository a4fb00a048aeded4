# Instruments everything configured after this point. The sanitized build runs the tests with
# AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer, so a bad access, a leak
# or undefined behaviour fails the test that caused it.
if(KESTROVA_SANITIZE)
  set(kestrova_sanitizer_flags
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${kestrova_sanitizer_flags})
  add_link_options(${kestrova_sanitizer_flags})
endif()

