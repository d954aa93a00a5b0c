#include "frontend/web/search_log_writer.h"

#include <emscripten/emscripten.h>

#include <cstring>

namespace brantic::web {

void write_log_piece_on_page(const std::string& path, const std::string& piece, bool fresh) {
  // Copies the page's thread frees once written; a folder it cannot write to is let be, as a
  // file that does not open is.
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        try {
          const stream = FS.open(UTF8ToString($0), $3 ? "w" : "a");
          FS.write(stream, HEAPU8, $1, $2);
          FS.close(stream);
        } catch (error) {
        }
        _free($0);
        _free($1);
      },
      strdup(path.c_str()), strdup(piece.c_str()), piece.size(), fresh);
}

}  // namespace brantic::web
