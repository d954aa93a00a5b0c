# Release packages. Windows: the zip brantic-<version>-win64.zip, brantic.exe with bmp/, the
# opening book and the help pages beside it, laid out as the program expects; the runnable build folder gets
# the pages too. Linux: the package brantic_<version>_amd64.deb with the native program.
set(help_pages brantic.htm help.htm vxtutorial.htm brantic.css)
list(TRANSFORM help_pages PREPEND ${PROJECT_SOURCE_DIR}/help/ OUTPUT_VARIABLE help_page_files)
set(CPACK_PACKAGE_NAME brantic)
set(CPACK_PACKAGE_VENDOR "Brantic")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vertical connection game with a strong engine")

if(WIN32)
  foreach(page ${help_pages})
    configure_file(${PROJECT_SOURCE_DIR}/help/${page} ${BRANTIC_RUN_DIR}/${page} COPYONLY)
  endforeach()
  install(TARGETS brantic RUNTIME DESTINATION .)
  install(DIRECTORY ${BRANTIC_RUN_DIR}/bmp DESTINATION .)
  if(EXISTS ${BRANTIC_BOOK_FILE})
    install(FILES ${BRANTIC_BOOK_FILE} DESTINATION .)
  endif()
  install(FILES ${help_page_files} DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME brantic-${PROJECT_VERSION}-win64)
else()
  # Games live in /usr/games; the program finds bmp/, the opening book and the pages in
  # ../share/brantic from its own folder.
  set(linux_files ${PROJECT_SOURCE_DIR}/resources/linux)
  install(TARGETS brantic brantic-cli RUNTIME DESTINATION games)
  install(DIRECTORY ${BRANTIC_NATIVE_RUN_DIR}/bmp DESTINATION share/brantic)
  if(EXISTS ${BRANTIC_BOOK_FILE})
    install(FILES ${BRANTIC_BOOK_FILE} DESTINATION share/brantic)
  endif()
  install(FILES ${help_page_files} DESTINATION share/brantic)
  install(FILES ${linux_files}/brantic.desktop DESTINATION share/applications)
  install(FILES ${linux_files}/brantic-game.xml DESTINATION share/mime/packages)
  install(FILES ${linux_files}/example.brantic.Brantic.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${linux_files}/copyright DESTINATION share/doc/brantic)
  install(FILES ${linux_files}/lintian-overrides DESTINATION share/lintian/overrides
          RENAME brantic)
  foreach(size ${BRANTIC_ICON_SIZES})
    install(FILES ${BRANTIC_ICON_DIR}/brantic-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME brantic.png)
  endforeach()
  # The manual pages and the changelog, compressed without a time stamp.
  set(docs ${CMAKE_BINARY_DIR}/docs)
  set(compressed)
  foreach(file brantic.6 brantic-cli.6 changelog)
    add_custom_command(OUTPUT ${docs}/${file}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
      COMMAND gzip -9nc ${linux_files}/${file} > ${docs}/${file}.gz
      DEPENDS ${linux_files}/${file})
    list(APPEND compressed ${docs}/${file}.gz)
  endforeach()
  add_custom_target(brantic_docs ALL DEPENDS ${compressed})
  install(FILES ${docs}/brantic.6.gz ${docs}/brantic-cli.6.gz DESTINATION share/man/man6)
  install(FILES ${docs}/changelog.gz DESTINATION share/doc/brantic)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brantic developers <brantic@brantic.example>")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # CPack puts the summary first and indents these lines.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Seven columns, six rows, stones that fall to the lowest free cell, and four
in a line to win. Play against a fast bitboard engine at four strengths or
with unlimited time, or share the board with a second player. Game Theoretic
Values shows for every column whether it wins or loses, and Search Win looks
for a forced win. brantic-cli asks the same engine about positions from the
shell.")
  # dpkg-shlibdeps declares the Qt and C++ libraries the binaries link against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The X11 platform plugin is loaded at run time, so no library dependency names it.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Opening a game from a file manager needs the desktop entry and the MIME type registered;
  # those packages' triggers watch the folders this package fills. Without a desktop,
  # xdg-open tells the game type by its name only with mimetype.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "shared-mime-info, desktop-file-utils, xdg-utils, libfile-mimeinfo-perl")
endif()
include(CPack)
