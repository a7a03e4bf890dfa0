# Debian packages of the install components, made from a build folder with
#   cpack -G DEB --config <build>/CPackConfig.cmake
# each with its dependencies on Qt's packages (dpkg-shlibdeps) and on the other packages here.
set(CPACK_PACKAGE_NAME calendarpanel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A month-calendar panel and its Qt widget")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Calendar panel developers <calpanel@example.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the project's own libraries here; the packages name each other instead.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcalendarpanel1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS ON)  # with it the ldconfig trigger
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcalendarpanel-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME calendarpanel-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
set(CPACK_DEBIAN_DESIGNTIME_PACKAGE_NAME calendarpanel-designtime)
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME calendarpanel-demo)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-calendarpanel)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS python3-pyqt6)

include(CPack)
cpack_add_component(Runtime DISPLAY_NAME "Shared libraries")
cpack_add_component(Development DISPLAY_NAME "Headers, CMake package and pkg-config file"
  DEPENDS Runtime)
cpack_add_component(DesignTime DISPLAY_NAME "Design-time package and designhost" DEPENDS Runtime)
cpack_add_component(Demo DISPLAY_NAME "The datedemo program" DEPENDS Runtime)
if(CALPANEL_DESIGNER)
  cpack_add_component(Designer DISPLAY_NAME "Qt Designer plugin" DEPENDS Runtime)
endif()
if(CALPANEL_PYTHON)
  cpack_add_component(python DISPLAY_NAME "The PyQt6 module calendarpanel" DEPENDS Runtime)
endif()
