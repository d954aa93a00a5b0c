// Writes the program's images: make_assets <board image directory> <resource directory>.
// The board images are read by the program at run time; the resource images are compiled in.
#include <cstdio>
#include <string>

#include "tools/board_art.h"
#include "tools/icon_art.h"
#include "tools/image_files.h"

namespace {

// Hands ok back, so that a caller can log a failure and fold it into its own result in one
// expression.
bool report(bool ok, const std::string& path) {
  if (!ok) std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
  return ok;
}

bool write_board_images(const std::string& dir) {
  using namespace brantic;
  bool ok = report(write_bmp24(dir + "/background.bmp", board_background()), "background.bmp");
  // &= evaluates its right side even when ok is already false, so one failed file does not keep
  // the others from being written.
  ok &= report(write_bmp24(dir + "/yellowstone.bmp", stone(1)), "yellowstone.bmp");
  ok &= report(write_bmp24(dir + "/redstone.bmp", stone(-1)), "redstone.bmp");
  ok &= report(write_bmp24(dir + "/stonemask.bmp", stone_mask()), "stonemask.bmp");
  return ok;
}

bool write_resource_images(const std::string& dir) {
  using namespace brantic;
  // The backdrop is passed as a colour to keep, so it stays exactly 192, 192, 192 instead of being
  // averaged with similar greys.
  bool ok =
      report(write_bmp8(dir + "/toolbar.bmp", toolbar_strip(), {TOOLBAR_BACKDROP}), "toolbar.bmp");
  ok &= report(write_bmp8(dir + "/about.bmp", about_picture(), {}), "about.bmp");
  IconImage icon = application_icon();
  ok &= report(write_ico4(dir + "/brantic.ico", icon.image, icon.opaque), "brantic.ico");
  ok &=
      report(write_ico4(dir + "/brantic_small.ico", icon.image, icon.opaque), "brantic_small.ico");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_assets <board image directory> <resource directory>\n");
    return 2;
  }
  bool ok = write_board_images(argv[1]);
  // The resource images are attempted even after a board image failed; a failure in either set
  // makes the exit status 1.
  ok &= write_resource_images(argv[2]);
  return ok ? 0 : 1;
}
