# Installs the build into a fresh prefix and checks what a user and another
# program get from it. Run by ctest:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DCONSUMER_DIR=... -DVERSION=...
#         -DBINDIR=bin -DLIBDIR=lib -DINCLUDEDIR=include -P install_smoke.cmake
function(fail)
  message(FATAL_ERROR "install: ${ARGN}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  fail("cmake --install failed: ${errors}")
endif()

foreach(file
    ${BINDIR}/Varnix
    ${BINDIR}/varnix-batch
    ${LIBDIR}/libnumerva.so.1
    ${LIBDIR}/libnumerva_widgets.so
    ${LIBDIR}/liblintora.so.1
    ${INCLUDEDIR}/numerva/numerva.h
    ${INCLUDEDIR}/lintora/lintora.h
    ${LIBDIR}/cmake/Numerva/NumervaConfig.cmake
    ${LIBDIR}/cmake/Lintora/LintoraConfig.cmake
    share/applications/varnix.desktop
    share/icons/hicolor/16x16/apps/varnix.png
    share/icons/hicolor/48x48/apps/varnix.png
    share/icons/hicolor/256x256/apps/varnix.png
    share/icons/hicolor/scalable/apps/varnix.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("${file} is missing")
  endif()
endforeach()

# The menu entry starts the installed program with the chosen file.
file(READ ${PREFIX}/share/applications/varnix.desktop entry)
if(NOT entry MATCHES "\nExec=\"${PREFIX}/${BINDIR}/Varnix\" %f\n")
  fail("the menu entry does not start the installed program:\n${entry}")
endif()
if(NOT entry MATCHES "\nIcon=varnix\n")
  fail("the menu entry names no icon")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/varnix.desktop
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0 OR out MATCHES "error")
    fail("desktop-file-validate: ${out}")
  endif()
endif()

# The installed programs find their libraries beside them, not in the build.
foreach(program Varnix varnix-batch)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
            ${PREFIX}/${BINDIR}/${program} --version
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT code EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
    fail("${program} --version gave ${code}: ${out}${errors}")
  endif()
  execute_process(COMMAND ldd ${PREFIX}/${BINDIR}/${program}
                  OUTPUT_VARIABLE libraries)
  foreach(library numerva lintora)
    if(NOT libraries MATCHES "lib${library}\\.so\\.1 => ${PREFIX}/")
      fail("${program} does not take lib${library} from the prefix:\n${libraries}")
    endif()
  endforeach()
endforeach()

# Another program links both libraries through find_package.
set(consumer ${PREFIX}-consumer)
file(REMOVE_RECURSE ${consumer})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer} -DCMAKE_PREFIX_PATH=${PREFIX}
          -DCMAKE_BUILD_TYPE=Release
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  fail("find_package(Numerva) / find_package(Lintora) failed: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  fail("the consumer did not build: ${out}${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${consumer}/consumer
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT code EQUAL 0 OR NOT out STREQUAL "pearson  1.00000E+00\n")
  fail("the consumer gave ${code}: ${out}${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX} ${consumer})
