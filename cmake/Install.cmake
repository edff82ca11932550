# Install rules and Debian packaging for plumora.
# Included from the top-level CMakeLists.txt after add_executable(plumora ...).

if(NOT TARGET plumora)
    message(FATAL_ERROR "cmake/Install.cmake must be included after add_executable(plumora ...)")
endif()

include(GNUInstallDirs)

set(PLUMORA_APP_ID io.github.plumora.Plumora)
set(PLUMORA_RES_DIR "${CMAKE_CURRENT_LIST_DIR}/../res")
set(PLUMORA_ICON_SIZES 16 32 48 128 256)

# Directories created by the install must be world-readable, or icons and the
# desktop entry would be invisible to ordinary users after a package install.
set(PLUMORA_DIR_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${PLUMORA_DIR_PERMISSIONS})

# Everything shipped lives in one component so that the .deb holds only these
# files, not whatever third-party subprojects (e.g. a bundled GoogleTest) install.
install(TARGETS plumora
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    COMPONENT plumora)

# The program's own libraries are its alone: they go in a private folder, not on the system's
# library path, and are found through each file's RUNPATH. The program needs the layers it
# shares with the teacher's tools and paper; those parts are loaded from the folder the
# platform library was loaded from (platform/AfxLoadLibrary.cpp), and find their own.
set(PLUMORA_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/plumora")
set(PLUMORA_LIBRARIES
    plumora_core plumora_platform plumora_platform_chart plumora_platform_paper plumora_clock
    plumora_teacher plumora_paper)
install(TARGETS ${PLUMORA_LIBRARIES}
    LIBRARY DESTINATION "${PLUMORA_PRIVATE_LIBDIR}"
    COMPONENT plumora)
file(RELATIVE_PATH PLUMORA_BIN_TO_LIBS
    "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
    "${CMAKE_INSTALL_PREFIX}/${PLUMORA_PRIVATE_LIBDIR}")
set_target_properties(plumora PROPERTIES INSTALL_RPATH "$ORIGIN/${PLUMORA_BIN_TO_LIBS}")
set_target_properties(${PLUMORA_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(FILES "${PLUMORA_RES_DIR}/${PLUMORA_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
    COMPONENT plumora)

install(FILES "${PLUMORA_RES_DIR}/${PLUMORA_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
    COMPONENT plumora)

install(FILES "${PLUMORA_RES_DIR}/icons/${PLUMORA_APP_ID}.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    COMPONENT plumora)

foreach(size IN LISTS PLUMORA_ICON_SIZES)
    install(FILES "${PLUMORA_RES_DIR}/icons/${size}/${PLUMORA_APP_ID}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        COMPONENT plumora)
endforeach()

# --- Debian package -------------------------------------------------------

if(PROJECT_VERSION)
    set(PLUMORA_PACKAGE_VERSION "${PROJECT_VERSION}")
else()
    set(PLUMORA_PACKAGE_VERSION 1.0.0.1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumora)
set(CPACK_PACKAGE_VERSION "${PLUMORA_PACKAGE_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Plumora developers")
set(CPACK_PACKAGE_CONTACT "The Plumora developers <plumora@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/plumora/plumora")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "learn to read an analogue clock")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${PLUMORA_DIR_PERMISSIONS})
set(CPACK_STRIP_FILES ON)

# Pack only the plumora component, as a single package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${CMAKE_PROJECT_NAME};plumora;/")

set(CPACK_DEBIAN_PACKAGE_NAME plumora)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
# The summary above becomes the synopsis line; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Plumora is a Qt program that teaches young children to read an analogue
clock and to reckon with times and durations. Its texts are in Japanese.")

# dpkg-shlibdeps finds the shared libraries (Qt, libstdc++, ...) and CPack
# merges them with the hand-written list below. The Japanese font is only
# looked up at run time, so no linker dependency reveals it. On Debian 12 the
# xcb platform plugin ships in libqt6gui6 itself, which libqt6widgets6 needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own libraries are in the package itself, in its private folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_INSTALL_PREFIX}/${PLUMORA_PRIVATE_LIBDIR}")
# The SQLite driver is a plugin the toolkit loads at run time, and its own dialogs' Japanese is a
# file it reads at the start, so no library scan finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libqt6sql6-sqlite, qt6-translations-l10n")
# The PostgreSQL driver is loaded only where a school's server is set up: most classrooms keep
# their record in the local file alone, so it is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")

include(CPack)
