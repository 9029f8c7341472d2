# What `cmake --install` puts where (under the prefix, /usr/local unless
# --prefix says otherwise):
#   bin/            Varnix, varnix-batch (they find the libraries through
#                   their run path $ORIGIN/../lib, wherever the prefix is)
#   lib/            libnumerva (with its module numerva_widgets), liblintora
#   include/        numerva/numerva.h, lintora/lintora.h
#   lib/cmake/      the packages Numerva and Lintora for find_package
#   share/applications/varnix.desktop   the desktop's menu entry
#   share/icons/hicolor/                the icon, PNG sizes and scalable SVG
#   share/doc/Varnix/examples/          the example raw data files
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

file(RELATIVE_PATH varnix_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(Varnix varnix-batch PROPERTIES
  INSTALL_RPATH "$ORIGIN/${varnix_lib_from_bin}")
install(TARGETS Varnix varnix-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Each library is a package of its own: a program may want Lintora alone,
# which needs nothing but the C++ library, while Numerva brings Qt Core.
function(varnix_install_library target package header dependencies)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${target})
  install(TARGETS ${target} EXPORT ${package}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${target})
  set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
  install(EXPORT ${package}Targets NAMESPACE ${package}:: DESTINATION ${destination})
  set(VARNIX_PACKAGE ${package})
  set(VARNIX_TARGET ${target})
  set(VARNIX_DEPENDENCIES "${dependencies}")
  set(generated ${CMAKE_BINARY_DIR}/packages/${package})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/install/PackageConfig.cmake.in
    ${generated}/${package}Config.cmake INSTALL_DESTINATION ${destination})
  write_basic_package_version_file(${generated}/${package}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${generated}/${package}Config.cmake ${generated}/${package}ConfigVersion.cmake
          DESTINATION ${destination})
endfunction()
varnix_install_library(numerva Numerva numerva/numerva.h "find_dependency(Qt6 6.4 COMPONENTS Core)")
# Numerva's message dialog lives in a module it loads from its own folder.
install(TARGETS numerva_widgets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS varnix_report LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
varnix_install_library(lintora Lintora lintora/lintora.h "")

# The menu entry names the installed program by its full path, which is known
# only when installing (cmake --install --prefix ...).
install(CODE "
  set(VARNIX_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Varnix\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/install/varnix.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install/varnix.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/install/varnix.desktop\")
")
install(DIRECTORY ${VARNIX_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.txt")
