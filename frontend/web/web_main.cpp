// The browser program's entry point. It runs on a worker of the page (the window thread); the
// page has mounted the browser's storage at /data, put the opening book at /book when it could
// fetch it, and serves the help pages from help/.
#include <unistd.h>

#include "engine/data_folder.h"
#include "engine/search_log.h"
#include "frontend/web/search_log_writer.h"
#include "frontend/web/window_thread.h"

int main() {
  // The page puts the game files it is given in /files and takes the saved one from there, so
  // that they go by the names the person knows them by.
  if (chdir("/files") != 0) return 1;
  const brantic::core::ProgramFolders folders{"/data", "help", "/book/brantic.book"};
  brantic::set_data_folder(folders.data);
  brantic::set_log_writer(brantic::web::write_log_piece_on_page);
  brantic::web::WindowThread window(folders);
  window.run();
  return 0;
}
