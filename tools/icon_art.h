// The pictures built into the program: toolbar strip, About picture and the two icons.
#pragma once

#include <vector>

#include "tools/image.h"

namespace brantic {

// The toolbar's transparent colour: the common controls map it to the button face.
const Rgb TOOLBAR_BACKDROP{192, 192, 192};

// Seven 16 x 16 images side by side: question mark, logo disc, exclamation mark, one person,
// two persons, open book, question mark.
Image toolbar_strip();

// 200 x 79: the logo disc beside the program's name.
Image about_picture();

struct IconImage {
  Image image;
  std::vector<bool> opaque;
};

// 32 x 32: a piece of the board with two yellow and two red stones.
IconImage application_icon();

}  // namespace brantic
