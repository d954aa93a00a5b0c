#include "frontend/win32/board_view.h"

#include <new>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "frontend/board/stone_layout.h"
#include "frontend/win32/bmp_check.h"

namespace brantic::win32 {

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 14;

// The whole file, or nothing if it cannot be read in one piece.
bool read_whole_file(const char* path, std::vector<std::uint8_t>& data) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  const DWORD size = GetFileSize(file, &high);
  if (size == INVALID_FILE_SIZE || high != 0) {
    CloseHandle(file);
    return false;
  }
  DWORD read = 0;
  bool ok = false;
  try {
    data.resize(size);
    ok = ReadFile(file, data.data(), size, &read, nullptr) && read == size;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  CloseHandle(file);
  return ok;
}

// Stretches the 100 x 100 source of one image onto a stone square with the raster operation.
void blit_stone(BoardView& view, HBITMAP image, int x, int y, int size, DWORD operation) {
  HGDIOBJ previous = SelectObject(view.image_dc, image);
  StretchBlt(view.back_dc, x, y, size, size, view.image_dc, 0, 0, core::STONE_SOURCE_SIZE,
             core::STONE_SOURCE_SIZE, operation);
  SelectObject(view.image_dc, previous);
}

void draw_stone(BoardView& view, HBITMAP stone, int x, int y, int size) {
  blit_stone(view, view.images.stonemask, x, y, size, SRCAND);
  blit_stone(view, stone, x, y, size, SRCPAINT);
}

}  // namespace

HBITMAP load_bitmap_file(HDC dc, const char* path) {
  std::vector<std::uint8_t> data;
  if (!read_whole_file(path, data)) return nullptr;
  if (!bmp_data_ok(data.data(), data.size())) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(data.data() + FILE_HEADER_SIZE);
  return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, data.data() + bmp_pixel_offset(data.data()),
                        info, DIB_RGB_COLORS);
}

void load_bitmaps(HWND window, BoardImages& images, const std::string& directory) {
  HDC dc = GetDC(window);
  auto load = [&](const char* name) {
    return load_bitmap_file(dc, path_in_folder(directory, name).c_str());
  };
  images.background = load("background.bmp");
  images.yellowstone = load("yellowstone.bmp");
  images.redstone = load("redstone.bmp");
  images.stonemask = load("stonemask.bmp");
  ReleaseDC(window, dc);
}

void create_drawing_surfaces(HWND window, BoardView& view) {
  HDC dc = GetDC(window);
  view.back_dc = CreateCompatibleDC(dc);
  view.image_dc = CreateCompatibleDC(dc);
  view.back_bitmap = CreateCompatibleBitmap(dc, view.screen_width, view.screen_height);
  SelectObject(view.back_dc, view.back_bitmap);
  SelectObject(view.back_dc, GetStockObject(DKGRAY_BRUSH));
  PatBlt(view.back_dc, 0, 0, view.screen_width, view.screen_height, PATCOPY);
  ReleaseDC(window, dc);
}

void delete_back_buffer(BoardView& view) {
  DeleteDC(view.back_dc);
  view.back_dc = nullptr;
}

int status_bar_height(const BoardView& view) {
  return view.status_height > 0 ? view.status_height : GetSystemMetrics(SM_CYSIZE);
}

core::BoardRect board_on_screen(const BoardView& view) {
  core::BoardRect board =
      core::board_rect(view.board_width, view.board_height - status_bar_height(view));
  board.y += view.band_height + view.strip_height;
  return board;
}

void draw_board(HWND window, BoardView& view, const core::BoardGrid& grid) {
  if (!view.back_dc) return;
  // The band is repainted (with the dark grey brush of creation) every time: the toolbar may not
  // cover all of it, and nothing drawn for an earlier size may stay there.
  PatBlt(view.back_dc, 0, 0, view.screen_width, view.band_height, PATCOPY);
  // A client area no higher than the bands above the board (minimized, or set so by a program)
  // has no board; drawing with a negative height would mirror it up into the band.
  if (view.board_width <= 0 || view.board_height <= 0) {
    InvalidateRect(window, nullptr, FALSE);
    return;
  }
  // Dark grey around the board, wherever the area is not of the board's proportion.
  const int area_top = view.band_height + view.strip_height;
  PatBlt(view.back_dc, 0, area_top, view.screen_width, view.screen_height - area_top, PATCOPY);
  SetStretchBltMode(view.back_dc, HALFTONE);
  SetStretchBltMode(view.image_dc, HALFTONE);
  // The background stays selected afterwards; each stone restores it. Its foot falls under the
  // status bar.
  SelectObject(view.image_dc, view.images.background);
  const core::BoardRect board = board_on_screen(view);
  const core::BoardRect picture = core::background_rect(board);
  StretchBlt(view.back_dc, picture.x, picture.y, picture.width, picture.height, view.image_dc, 0, 0,
             core::BACKGROUND_SOURCE_SIZE, core::BACKGROUND_SOURCE_SIZE, SRCCOPY);
  core::for_each_stone(grid, board, [&](const core::PlacedStone& stone) {
    HBITMAP image = stone.colour == 1 ? view.images.yellowstone : view.images.redstone;
    draw_stone(view, image, stone.x, stone.y, stone.size);
  });
  InvalidateRect(window, nullptr, FALSE);
}

void paint_window(HWND window, const BoardView& view) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  BitBlt(dc, 0, 0, view.screen_width, view.screen_height, view.back_dc, 0, 0, SRCCOPY);
  EndPaint(window, &paint);
}

}  // namespace brantic::win32
