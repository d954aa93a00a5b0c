// A review row as plain ints, every field of it: the page keeps the rows it was given this way
// and hands them back to the core's graph layout (review_layout.cpp), which runs on the page's
// own thread and so cannot read the window thread's review.
#pragma once

#include <array>

#include "frontend/board/game_review.h"

namespace brantic::web {

constexpr int REVIEW_ROW_FIELDS = 11;

std::array<int, REVIEW_ROW_FIELDS> review_row_fields(const core::ReviewRow& row);

core::ReviewRow review_row_from_fields(const int* fields);

}  // namespace brantic::web
