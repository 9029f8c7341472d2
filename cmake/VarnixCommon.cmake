# Warnings for every target of the project.
function(varnix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Stamps the project version into a program or library file: a small ELF section
# ".varnix.version" (on Windows the version resource does this job) that
# numerva::Verze reads back from the named file.
function(varnix_stamp_version target)
  set(stamp ${CMAKE_BINARY_DIR}/generated/version_stamp.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_stamp.cpp.in ${stamp} @ONLY)
  target_sources(${target} PRIVATE ${stamp})
endfunction()

# Checked builds. VARNIX_SANITIZE builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; undefined behaviour stops the program like a
# memory error does. VARNIX_FUZZERS (clang only) adds the libFuzzer targets of
# tests/fuzz/ and the coverage they need to every target; it implies the
# sanitizers. Qt itself stays as the system has it.
option(VARNIX_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VARNIX_FUZZERS "Build the libFuzzer targets of tests/fuzz/ (clang only)" OFF)
if(VARNIX_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "VARNIX_FUZZERS needs clang (configure with CXX=clang++); fuzzers left out")
  set(VARNIX_FUZZERS OFF CACHE BOOL "Build the libFuzzer targets of tests/fuzz/ (clang only)" FORCE)
endif()
if(VARNIX_FUZZERS)
  set(VARNIX_SANITIZE ON CACHE BOOL
      "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" FORCE)
endif()
if(VARNIX_SANITIZE)
  set(varnix_sanitizers -fsanitize=address,undefined)
  add_compile_options(${varnix_sanitizers} -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(${varnix_sanitizers})
endif()
if(VARNIX_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
