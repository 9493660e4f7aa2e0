# The install lays out the same program folder as the build tree: the executable with the image
# library, help, sound, phrasebook seed and pictures beside it. The build-time forges stay out.
include(GNUInstallDirs)
set(VEXLET_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/vexlet)

install(TARGETS vexlet rv8tool RUNTIME DESTINATION ${VEXLET_INSTALL_PROGRAM_DIR})
install(TARGETS vexletbell LIBRARY DESTINATION ${VEXLET_INSTALL_PROGRAM_DIR})
install(FILES
        ${VEXLET_PROGRAM_DIR}/vexlet.rv8
        ${VEXLET_PROGRAM_DIR}/Vexlet.html
        ${VEXLET_PROGRAM_DIR}/vexlet.png
        ${VEXLET_PROGRAM_DIR}/cursor.png
    DESTINATION ${VEXLET_INSTALL_PROGRAM_DIR})
install(FILES ${VEXLET_PROGRAM_DIR}/wav/ding2.wav DESTINATION ${VEXLET_INSTALL_PROGRAM_DIR}/wav)
install(FILES ${VEXLET_PROGRAM_DIR}/dat/phrases.dat DESTINATION ${VEXLET_INSTALL_PROGRAM_DIR}/dat)

# The game finds its files through its own real path, so a link on the PATH is enough.
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${VEXLET_INSTALL_PROGRAM_DIR}/vexlet\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vexlet\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/assets/emblem/vexlet.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/emblem/vexlet.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
