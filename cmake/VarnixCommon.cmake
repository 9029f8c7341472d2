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
