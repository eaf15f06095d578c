# The Debian package (`make package`, CPack): the staged program folder as it is, as
# /opt/qx-manager, the command qx-manager on the PATH and a desktop entry. The package's
# file name is the one Setup looks for on the medium (setup/CMakeLists.txt).

set(QXM_INSTALL_DIR /opt/qx-manager)

# Every deliverable in the staged folder finds libqxui.so beside it through RUNPATH $ORIGIN,
# so the folder is installed unchanged.
install(DIRECTORY ${QXM_STAGE_DIR}/ DESTINATION ${QXM_INSTALL_DIR} USE_SOURCE_PERMISSIONS
        PATTERN .keep EXCLUDE)

# The command: a link into the program folder (the program finds its folder through
# /proc/self/exe, which names the link's target).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
file(CREATE_LINK ${QXM_INSTALL_DIR}/QX-Manager ${CMAKE_BINARY_DIR}/package/qx-manager SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/package/qx-manager DESTINATION /usr/bin)
install(FILES ${CMAKE_SOURCE_DIR}/setup/qx-manager.desktop DESTINATION /usr/share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qx-manager)
set(CPACK_PACKAGE_VENDOR "Brelvik AG")
set(CPACK_PACKAGE_CONTACT "Brelvik AG")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}.${QXM_REVISION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finds, configures and watches electrical measurement devices over Modbus")
set(CPACK_PACKAGE_DESCRIPTION "QX-Manager finds, configures and watches power meters, transducers \
and other electrical measurement devices over Modbus RTU (serial) and Modbus TCP.")
set(CPACK_DEBIAN_FILE_NAME ${QXM_SETUP_PACKAGE_FILE})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# dpkg-shlibdeps finds the libraries the program folder links (Qt 6 Widgets among them;
# libqxui.so and the folder's other libraries are the package's own). Named as well: the Qt
# platform plug-ins, which Qt loads at run time, and libmodbus and libcurl, which the
# program's plug-ins and services use, so the dependencies hold whichever of them a build stages;
# and the trusted authorities against which the update server's certificate is checked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS .${QXM_INSTALL_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libmodbus5, libcurl4, ca-certificates")
include(CPack)
