// The four board images the program reads from "bmp": the board with its holes, the two
// stones and the mask that cuts a stone's shape out of the board.
#pragma once

#include "frontend/board/board_geometry.h"
#include "tools/image.h"

namespace brantic {

// The images are exactly the source squares the painters read of them.
constexpr int BACKGROUND_SIZE = core::BACKGROUND_SOURCE_SIZE;
constexpr int STONE_SIZE = core::STONE_SOURCE_SIZE;

// The board, drawn so that its holes lie under the stones at the window's start size.
Image board_background();

// A yellow (+1) or red (-1) stone: shaded disc, black around it.
Image stone(int colour);

// White around the stone's shape, black inside it.
Image stone_mask();

}  // namespace brantic
