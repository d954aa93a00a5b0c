// Writes the application icon as PNG files for the desktop's icon theme:
// make_png_icons <directory>, giving brantic-<size>.png for each size of ICON_SIZES.
#include <cstdio>
#include <string>

#include "tools/icon_art.h"
#include "tools/png_file.h"

namespace {

constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_png_icons <directory>\n");
    return 2;
  }
  const brantic::IconImage icon = brantic::application_icon();
  bool ok = true;
  for (int size : ICON_SIZES) {
    const std::string path = std::string(argv[1]) + "/brantic-" + std::to_string(size) + ".png";
    const brantic::ScaledIcon scaled = brantic::scale_icon(icon.image, icon.opaque, size);
    if (!brantic::write_png(path, scaled.image, scaled.opaque)) {
      std::fprintf(stderr, "make_png_icons: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
