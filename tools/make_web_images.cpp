// Writes the images only the browser program uses, as PNG: the board's background (which the
// page loads in place of the much larger BMP), the two stones cut out by the stone mask (so
// that the page draws them as they come instead of masking them at start), and the application
// icon at the sizes an installed web app asks for.
// make_web_images <board image directory> <icon directory>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/board_art.h"
#include "tools/icon_art.h"
#include "tools/png_file.h"

namespace {

constexpr int WEB_APP_ICON_SIZES[] = {192, 512};

bool report(bool ok, const std::string& path) {
  if (!ok) std::fprintf(stderr, "make_web_images: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brantic;
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_web_images <board image directory> <icon directory>\n");
    return 2;
  }
  const Image background = board_background();
  const std::string background_path = std::string(argv[1]) + "/background.png";
  bool ok =
      report(write_png(background_path, background,
                       std::vector<bool>(background.pixels.size(), true), PngPacking::compressed),
             background_path);
  const Image mask = stone_mask();
  std::vector<bool> inside(mask.pixels.size());
  for (std::size_t i = 0; i < inside.size(); ++i) inside[i] = mask.pixels[i] == Rgb{0, 0, 0};
  for (const auto& [colour, name] : {std::pair{1, "yellowstone"}, std::pair{-1, "redstone"}}) {
    const std::string path = std::string(argv[1]) + "/" + name + ".png";
    ok &= report(write_png(path, stone(colour), inside, PngPacking::compressed), path);
  }
  const IconImage icon = application_icon();
  for (int size : WEB_APP_ICON_SIZES) {
    const std::string path = std::string(argv[2]) + "/brantic-" + std::to_string(size) + ".png";
    const ScaledIcon scaled = scale_icon(icon.image, icon.opaque, size);
    ok &= report(write_png(path, scaled.image, scaled.opaque, PngPacking::compressed), path);
  }
  return ok ? 0 : 1;
}
