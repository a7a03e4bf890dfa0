# Installing, in components that install alone (cmake --install <build> --component <name>):
#   Runtime      the shared libraries vcl30, Calpnl and CalendarPanelWidget, versioned
#   Development  the headers under include/calpanel, the CMake package CalendarPanel
#                (targets CalendarPanel::Widget, CalendarPanel::Calpnl, CalendarPanel::vcl30),
#                the pkg-config file calendarpanel.pc and the libraries' development links
#   Designer     the Qt Designer plugin (designer/CMakeLists.txt)
#   DesignTime   the component package datepanels and the designer host designhost
#   Demo         the program datedemo
include(CMakePackageConfigHelpers)

set(CALPANEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/CalendarPanel)
set(CALPANEL_LIBRARIES vcl30 CalpnlShared CalendarPanelWidget)

# Each library finds the others beside it; its name carries the version, its SONAME the major.
set_target_properties(${CALPANEL_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN"
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
install(TARGETS vcl_dates ${CALPANEL_LIBRARIES} EXPORT CalendarPanelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

# The headers: the widget's and the panel's, and every project header they include, found by
# reading their includes. Spelled calpanel/<layer>/X.h in the tree (cmake/Layers.cmake) and
# installed under the same names, so a consumer's include path gets include/ alone. A header that
# no installed header includes stays in the source tree.
function(calpanel_header_source spelled out)
  foreach(home calpanel/vcl=vcl calpanel/calendar=calendar calpanel/panel=panel
               calpanel=widget/calpanel)
    string(REPLACE "=" ";" home ${home})
    list(GET home 0 prefix)
    list(GET home 1 folder)
    string(LENGTH "${prefix}/" length)
    string(SUBSTRING "${spelled}" 0 ${length} start)
    if(start STREQUAL "${prefix}/")
      string(SUBSTRING "${spelled}" ${length} -1 rest)
      set(${out} ${PROJECT_SOURCE_DIR}/${folder}/${rest} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no source folder for the header ${spelled}")
endfunction()
set(pending calpanel/CalendarPanel.h calpanel/DateEdit.h calpanel/panel/Calpnl.h)
set(installed "")
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST installed)
    continue()
  endif()
  list(APPEND installed ${header})
  calpanel_header_source(${header} source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${source} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
  file(STRINGS ${source} includes REGEX "^#include \"calpanel/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()

install(EXPORT CalendarPanelTargets NAMESPACE CalendarPanel:: DESTINATION ${CALPANEL_CMAKE_DIR}
  COMPONENT Development)
configure_package_config_file(cmake/CalendarPanelConfig.cmake.in
  ${CMAKE_BINARY_DIR}/CalendarPanelConfig.cmake INSTALL_DESTINATION ${CALPANEL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/CalendarPanelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/CalendarPanelConfig.cmake
  ${CMAKE_BINARY_DIR}/CalendarPanelConfigVersion.cmake DESTINATION ${CALPANEL_CMAKE_DIR}
  COMPONENT Development)

# The pkg-config file finds the prefix from its own place, wherever the tree is installed.
file(RELATIVE_PATH CALPANEL_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(cmake/calendarpanel.pc.in ${CMAKE_BINARY_DIR}/calendarpanel.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/calendarpanel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)

# The programs and the component package, in bin/ and lib/: they find the libraries through
# run paths relative to themselves ($ORIGIN/../lib, CMAKE_INSTALL_RPATH), so the tree works
# wherever it is moved, and designhost finds a package named without a folder in lib/.
install(TARGETS designhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT DesignTime)
install(TARGETS datepanels LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT DesignTime)
install(TARGETS datedemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Demo)

# The build tree has the same bin/ and lib/, so these are built with their installed run paths.
# Otherwise CMake pads a build run path with colons for editing it on installation, and the
# loader reads each empty entry as the current folder: a program of the build tree would look
# for libstdc++, Qt and the rest in whatever folder it was started from, and load them there.
set_target_properties(${CALPANEL_LIBRARIES} designhost datepanels datedemo
  PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
