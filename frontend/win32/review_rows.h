// The rows of the review panel's list, drawn by the program: the number, a disc and the name of
// the mover's colour, the column, the verdict's symbol and word in the verdict's colour on a chip
// of the panel's background, and the value of the move played; the row of the position shown on
// its highlight.
#pragma once

#include <windows.h>

#include "frontend/win32/review_view.h"

namespace brantic::win32 {

// Every row is REVIEW_ROW_HEIGHT high.
void measure_review_row(MEASUREITEMSTRUCT& item);

void draw_review_row(const ReviewView& review, const DRAWITEMSTRUCT& item);

}  // namespace brantic::win32
