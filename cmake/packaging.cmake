# The release zip, brantic-<version>-win64.zip: brantic.exe with bmp/ and the help pages beside
# it, laid out as the program expects. The runnable build folder gets the pages too.
set(help_pages brantic.htm help.htm vxtutorial.htm brantic.css)
foreach(page ${help_pages})
  configure_file(${PROJECT_SOURCE_DIR}/help/${page} ${BRANTIC_RUN_DIR}/${page} COPYONLY)
endforeach()

install(TARGETS brantic RUNTIME DESTINATION .)
install(DIRECTORY ${BRANTIC_RUN_DIR}/bmp DESTINATION .)
list(TRANSFORM help_pages PREPEND ${PROJECT_SOURCE_DIR}/help/)
install(FILES ${help_pages} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME brantic)
set(CPACK_PACKAGE_VENDOR "Brantic")
set(CPACK_PACKAGE_FILE_NAME brantic-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The vertical connection game with a strong engine")
include(CPack)
