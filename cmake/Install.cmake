# What `cmake --install` puts below its prefix: the game, its modules and assets where the game looks for them, and a
# desktop entry with an icon. The folders match those that platform/files/ProgramFolder.h names.

install(TARGETS pictoduel RUNTIME DESTINATION bin)
install(TARGETS pictoduel-collision pictoduel-video pictoduel-webview LIBRARY DESTINATION lib/pictoduel)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION share/games/pictoduel)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/pictoduel.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/UI/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME pictoduel.svg)
