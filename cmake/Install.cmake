# The install follows the file-system hierarchy: the game in games/, its shipped files in
# share/vexlet/ (the game finds them as ../share/vexlet beside its own folder), the menu entry,
# metainfo, icons, manual page and documents where desktops and packagers look for them.
# Component "game" is the player's package; rv8tool, a tool for art makers, is its own component.
include(GNUInstallDirs)
set(VEXLET_INSTALL_BINDIR games CACHE STRING
    "Folder of the game's executable under the prefix; one level deep, beside share/")
if(VEXLET_INSTALL_BINDIR MATCHES "/")
    message(FATAL_ERROR "VEXLET_INSTALL_BINDIR must be one folder, so that ../share/vexlet is found")
endif()
set(VEXLET_INSTALL_SHAREDIR share/vexlet)
# Must stay ../lib/games/vexlet from the executable's folder: the game looks for its modules there.
# A private folder two levels below lib/, off the linker's path, so the package runs no ldconfig.
set(VEXLET_INSTALL_MODULEDIR lib/games/vexlet)

install(TARGETS vexlet RUNTIME DESTINATION ${VEXLET_INSTALL_BINDIR} COMPONENT game)
# The bell's sound module is architecture-dependent, so it lives in the private library folder.
install(TARGETS vexletbell LIBRARY DESTINATION ${VEXLET_INSTALL_MODULEDIR} COMPONENT game)
install(FILES
        ${VEXLET_PROGRAM_DIR}/vexlet.rv8
        ${VEXLET_PROGRAM_DIR}/vexlet@2x.rv8
        ${VEXLET_PROGRAM_DIR}/vexlet@3x.rv8
        ${VEXLET_PROGRAM_DIR}/vexlet.png
        ${VEXLET_PROGRAM_DIR}/cursor.png
    DESTINATION ${VEXLET_INSTALL_SHAREDIR} COMPONENT game)
# Every help page the build placed: English and each language's.
get_property(VEXLET_HELP_PAGES GLOBAL PROPERTY VEXLET_HELP_PAGES)
install(FILES ${VEXLET_HELP_PAGES} DESTINATION ${VEXLET_INSTALL_SHAREDIR} COMPONENT game)
install(FILES ${VEXLET_QM_FILES}
    DESTINATION ${VEXLET_INSTALL_SHAREDIR}/translations COMPONENT game)
install(FILES ${VEXLET_PROGRAM_DIR}/wav/ding2.wav
    DESTINATION ${VEXLET_INSTALL_SHAREDIR}/wav COMPONENT game)
install(FILES ${VEXLET_PROGRAM_DIR}/dat/phrases.dat
    DESTINATION ${VEXLET_INSTALL_SHAREDIR}/dat COMPONENT game)

install(DIRECTORY ${VEXLET_PROGRAM_DIR}/icons/hicolor
    DESTINATION share/icons COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VEXLET_APP_ID}.desktop
    DESTINATION share/applications COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VEXLET_APP_ID}.metainfo.xml
    DESTINATION share/metainfo COMPONENT game)
install(FILES ${VEXLET_PACKAGING_OUTPUT}/vexlet.6.gz
    DESTINATION share/man/man6 COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VEXLET_PACKAGING_OUTPUT}/changelog.gz
    DESTINATION share/doc/vexlet COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vexlet.lintian-overrides
    DESTINATION share/lintian/overrides RENAME vexlet COMPONENT game)

install(TARGETS rv8tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT rv8tool)
