// The window's vocabulary as the page takes it at start, one JSON text: the menu tree, the keys,
// the toolbar's pictures, the codes of a help page's opening, the look of the strip and of the
// review panel, and the events the page posts, all from the core's tables, so that the page
// copies none of their numbers.
#pragma once

#include <string>

namespace brantic::web {

std::string page_vocabulary();

}  // namespace brantic::web
