# The opening book, which every program reads beside its board pictures' bmp/: copied into a
# program's folder at configure time, and again whenever the book changes.
set(BRANTIC_BOOK_FILE ${PROJECT_SOURCE_DIR}/resources/book/brantic.book)

function(brantic_copy_opening_book folder)
  if(EXISTS ${BRANTIC_BOOK_FILE})
    configure_file(${BRANTIC_BOOK_FILE} ${folder}/brantic.book COPYONLY)
  else()
    message(STATUS "No opening book in resources/book: the programs solve every position")
  endif()
endfunction()
