# Installing: the libraries, their headers under include/calpanel, the CMake package
# CalendarPanel (find_package(CalendarPanel CONFIG), targets CalendarPanel::Widget,
# CalendarPanel::Calpnl and CalendarPanel::vcl30) and the pkg-config file calendarpanel.pc.
include(CMakePackageConfigHelpers)

set(CALPANEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/CalendarPanel)
set(CALPANEL_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/calpanel)

# Each library finds the others beside it.
set_target_properties(vcl30 CalpnlShared CalendarPanelWidget PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS vcl_dates vcl30 CalpnlShared CalendarPanelWidget EXPORT CalendarPanelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES widget/calpanel/CalendarPanel.h DESTINATION ${CALPANEL_INCLUDE_DIR})
install(FILES panel/Calpnl.h panel/CalendarLayout.h DESTINATION ${CALPANEL_INCLUDE_DIR}/panel)
file(GLOB CALPANEL_VCL_HEADERS ${PROJECT_SOURCE_DIR}/vcl/*.h)
install(FILES ${CALPANEL_VCL_HEADERS} DESTINATION ${CALPANEL_INCLUDE_DIR}/vcl)
file(GLOB CALPANEL_CALENDAR_HEADERS ${PROJECT_SOURCE_DIR}/calendar/*.h)
install(FILES ${CALPANEL_CALENDAR_HEADERS} DESTINATION ${CALPANEL_INCLUDE_DIR}/calendar)

install(EXPORT CalendarPanelTargets NAMESPACE CalendarPanel:: DESTINATION ${CALPANEL_CMAKE_DIR})
configure_package_config_file(cmake/CalendarPanelConfig.cmake.in
  ${CMAKE_BINARY_DIR}/CalendarPanelConfig.cmake INSTALL_DESTINATION ${CALPANEL_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/CalendarPanelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/CalendarPanelConfig.cmake
  ${CMAKE_BINARY_DIR}/CalendarPanelConfigVersion.cmake DESTINATION ${CALPANEL_CMAKE_DIR})

# The pkg-config file finds the prefix from its own place, wherever the tree is installed.
file(RELATIVE_PATH CALPANEL_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(cmake/calendarpanel.pc.in ${CMAKE_BINARY_DIR}/calendarpanel.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/calendarpanel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The programs and the component package, in bin/ and lib/: they find the libraries through
# run paths relative to themselves ($ORIGIN/../lib, CMAKE_INSTALL_RPATH), so the tree works
# wherever it is moved, and designhost finds a package named without a folder in lib/.
install(TARGETS datedemo designhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS datepanels LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
