# Install rules shared by the folders: shared libraries with versioned
# names and sonames, and the C libraries' headers and pkg-config files.
include(GNUInstallDirs)

# Programs and libraries find the suite's libraries beside the install,
# wherever it was put (also under DESTDIR), without LD_LIBRARY_PATH.
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

# orux_install_shared_library(TARGET): libNAME.so.X.Y.Z, soname libNAME.so.X.
function(orux_install_shared_library target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  install(TARGETS ${target}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# orux_install_c_library(TARGET HEADER DESCRIPTION): the library, its public
# header, and TARGET.pc so that `cc prog.c $(pkg-config --cflags --libs
# TARGET)` builds against it.
function(orux_install_c_library target header description)
  orux_install_shared_library(${target})
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  # From <prefix>/<libdir>/pkgconfig back up to <prefix>.
  file(RELATIVE_PATH ORUX_PC_TO_PREFIX
       /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" ORUX_PC_TO_PREFIX "${ORUX_PC_TO_PREFIX}")
  set(ORUX_PC_NAME ${target})
  set(ORUX_PC_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/OruxLibrary.pc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${target}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# orux_install_program(TARGET): a program or tool into bin.
function(orux_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
