// Pieces of the JSON texts the window thread hands the page (page_vocabulary.h, review_message.h).
#pragma once

#include <string>
#include <string_view>

#include "frontend/board/strip_layout.h"

namespace brantic::web {

// A JSON string: the core's texts are plain, so quotes, backslashes, tabs and line ends are all
// there is to escape.
std::string json_quoted(std::string_view text);

// [red,green,blue]
std::string json_colour(const core::Rgb& rgb);

}  // namespace brantic::web
