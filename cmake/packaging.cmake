# Release packages. Windows: the zip brantic-<version>-win64.zip, brantic.exe with bmp/ and the
# help pages beside it, laid out as the program expects; the runnable build folder gets the
# pages too. Linux: the package brantic_<version>_amd64.deb with the native program.
set(help_pages brantic.htm help.htm vxtutorial.htm brantic.css)
list(TRANSFORM help_pages PREPEND ${PROJECT_SOURCE_DIR}/help/ OUTPUT_VARIABLE help_page_files)
set(CPACK_PACKAGE_NAME brantic)
set(CPACK_PACKAGE_VENDOR "Brantic")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The vertical connection game with a strong engine")

if(WIN32)
  foreach(page ${help_pages})
    configure_file(${PROJECT_SOURCE_DIR}/help/${page} ${BRANTIC_RUN_DIR}/${page} COPYONLY)
  endforeach()
  install(TARGETS brantic RUNTIME DESTINATION .)
  install(DIRECTORY ${BRANTIC_RUN_DIR}/bmp DESTINATION .)
  install(FILES ${help_page_files} DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME brantic-${PROJECT_VERSION}-win64)
else()
  # The program finds bmp/ and the pages in ../share/brantic from its own folder.
  install(TARGETS brantic brantic-cli RUNTIME DESTINATION bin)
  install(DIRECTORY ${BRANTIC_NATIVE_RUN_DIR}/bmp DESTINATION share/brantic)
  install(FILES ${help_page_files} DESTINATION share/brantic)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/brantic.desktop
          DESTINATION share/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/brantic-game.xml
          DESTINATION share/mime/packages)
  foreach(size ${BRANTIC_ICON_SIZES})
    install(FILES ${BRANTIC_ICON_DIR}/brantic-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME brantic.png)
  endforeach()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brantic developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # dpkg-shlibdeps declares the Qt and C++ libraries the binaries link against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The X11 platform plugin is loaded at run time, so no library dependency names it.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Opening a game from a file manager needs the desktop entry and the MIME type registered.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
endif()
include(CPack)
