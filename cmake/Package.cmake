# "cpack -G DEB" in the build folder makes the player's package, vexlet_<version>_<arch>.deb, from
# the install's "game" component (rv8tool stays out). Its library dependencies are read from the
# executable by dpkg-shlibdeps; the fonts the board's letters are drawn with are named here.
set(CPACK_PACKAGE_NAME vexlet)
set(CPACK_PACKAGE_VENDOR "Tovin Games")
set(CPACK_PACKAGE_CONTACT "Tovin Games <vexlet@tovingames.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: rebuild scrambled sayings letter by letter")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vexlet)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_VEXLET_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME vexlet)
set(CPACK_DEBIAN_GAME_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tovingames.com/vexlet/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's Wayland plugin: without it the game runs through Xwayland on a Wayland desktop. Qt's own
# translations: without them its standard buttons stay English in a translated game.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is the synopsis line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vexlet scrambles a well-known saying across a board of letter columns. Each
column holds the saying's own letter among decoy letters, and the player
rebuilds the saying by choosing the right letter of each column, with the
keyboard or the mouse.
.
The game has four levels, an optional time limit of two to eight minutes,
a few hints per saying and a record score for every level and time limit.
Hundreds of sayings are built in, and players can keep their own phrasebooks
beside them.")
include(CPack)
