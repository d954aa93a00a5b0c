// The review as the page takes it (review.js), one JSON text: per row its words for screen
// readers (row_text), its cells, its verdict and its fields for the graph (review_row_fields.h);
// the row shown, the two summaries and the first turning point.
#pragma once

#include <string>

#include "frontend/board/game_review.h"

namespace brantic::web {

std::string review_message(const core::GameReview& review);

}  // namespace brantic::web
