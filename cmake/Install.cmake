# The game looks for its atlases beside itself, so it lives in a folder of its own and bin/ only holds a link to it.
set(game_folder lib/bramblewick)
install(TARGETS bramblewick RUNTIME DESTINATION ${game_folder})
install(DIRECTORY ${asset_folder}/atlas DESTINATION ${game_folder} FILES_MATCHING PATTERN "*.png")
install(FILES ${asset_folder}/bramblewick.png DESTINATION ${game_folder})
install(FILES ${asset_folder}/bramblewick.png DESTINATION share/icons/hicolor/256x256/apps)

file(CREATE_LINK ../${game_folder}/bramblewick ${CMAKE_BINARY_DIR}/CMakeFiles/bramblewick SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/CMakeFiles/bramblewick DESTINATION bin)

# The desktop entry names the program by its full path, which is only known once the prefix is.
set(desktop_entry ${CMAKE_BINARY_DIR}/CMakeFiles/bramblewick.desktop)
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/bramblewick\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/bramblewick.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION share/applications)
