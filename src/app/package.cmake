# The Debian package that scripts/package builds with CPack: what the install
# rules put in place, the dependencies dpkg-shlibdeps reads from the binary,
# and the packages the program loads from at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortelix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipe Vortelix <vortelix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of stardates, warp travel and distances")
set(CPACK_PACKAGE_DESCRIPTION
    "Calculadora Zendralítica is a small desktop calculator for science-fiction
time and travel figures, with a Brazilian-Portuguese interface. It lives in
the notification area and shows one small always-on-top window with three
pages: the Julian day, civil and fictional stardate of a date and time; travel
time, distance or factor on the warp scale; and light-years into parsecs,
astronomical units and kilometres.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # vortelix_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, not linked: Qt's X11 platform plugin and the window's
# fonts. The event sounds (libcanberra, opened at the first sound, and the
# sound theme) and the Portuguese texts of Qt's own dialogs are worth having,
# not needed: without them the program beeps and Qt speaks English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, sound-theme-freedesktop, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
