// The search log in the browser. A worker's file calls each wait for the page's thread, where
// the files live; the search hands its log pieces to that thread instead and goes on at once.
#pragma once

#include <string>

namespace brantic::web {

// For set_log_writer (search_log.h): the page's thread writes the pieces in the order given,
// each as write_log_piece does (open, append or empty and append, close).
void write_log_piece_on_page(const std::string& path, const std::string& piece, bool fresh);

}  // namespace brantic::web
