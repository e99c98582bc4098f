# The Debian package, made with: cmake --build build --target package
# (build/tonalmatic_<version>_<arch>.deb). Its dependencies are read off the shared libraries the
# program links (dpkg-shlibdeps, from dpkg-dev), so they follow whatever Qt the build used.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonalmatic)
set(CPACK_PACKAGE_VENDOR "Tonalmatic")
set(CPACK_PACKAGE_CONTACT "Tonalmatic <support@${TONALMATIC_MAIN_SITE_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aztec astrology reading from a name and a date of birth")
set(CPACK_PACKAGE_DESCRIPTION
    "Tonalmatic places a date of birth from 1900 to 2016 in the Aztec 260-day count, the\n"
    "tonalpohualli, and shows the day number and the day sign with their gods, pictures and\n"
    "descriptions. A reading can be printed and saved. Also contains tonalmatic-reading,\n"
    "which prints readings as JSON from the command line.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TONALMATIC_MAIN_SITE_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for Verdana and fall back on DejaVu Sans.
# On a Spanish desktop, Qt's own dialogs and buttons speak Spanish with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
