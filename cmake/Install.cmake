# What `cmake --install` puts where: the programs, the shared libraries with their SONAME and
# Olvane's public header, the simulator's data files, its desktop entry and icon.
set_target_properties(Olvane hypertext PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

install(TARGETS Kinemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Olvane hypertext LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/glyph/olvane.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The wood texture: beside the program in the build tree, under the data directory once
# installed (the program looks in both).
get_target_property(kinemo_wood_texture kinemo_wood_texture SUITE_OUTPUT)
install(FILES ${kinemo_wood_texture} DESTINATION ${CMAKE_INSTALL_DATADIR}/kinemo/res)

install(FILES ${PROJECT_SOURCE_DIR}/kinemo/ui/desktop/kinemo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/kinemo/ui/desktop/kinemo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
