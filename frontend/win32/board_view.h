// The board on screen: the back buffer, the images it is drawn from and the board's size.
#pragma once

#include <windows.h>

#include <string>

#include "frontend/board/board_geometry.h"
#include "frontend/board/board_grid.h"
#include "frontend/board/column_marks.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

// Each handle is null when its file could not be read.
struct BoardImages {
  HBITMAP background = nullptr;
  HBITMAP yellowstone = nullptr;
  HBITMAP redstone = nullptr;
  HBITMAP stonemask = nullptr;
};

struct BoardView {
  HDC back_dc = nullptr;
  HDC image_dc = nullptr;
  HBITMAP back_bitmap = nullptr;
  int screen_width = 0;
  int screen_height = 0;
  // The board area from the last WM_SIZE: the client width left of a review panel beside it, and
  // the client height below the toolbar band and the strip, above a review panel below it.
  int board_width = 0;
  int board_height = 0;
  // The toolbar's band at the top of the client area from the last WM_SIZE; 0 while the toolbar
  // gives way to the board in a client area below the least size.
  int band_height = TOOLBAR_HEIGHT;
  bool strip_shown = false;  // Show Analysis
  // The analysis strip's between the band and the board from the last WM_SIZE, as high as the
  // board under it wants (strip_height_in_area); 0 when hidden or giving way to the board.
  int strip_height = 0;
  int status_height = 0;    // the status bar's over the foot of the board area, 0 before it exists
  core::ColumnMarks marks;  // what the strip shows
  BoardImages images;
};

// Reads one BMP file into a bitmap compatible with dc; null if the file is missing, unreadable,
// larger than 4 GB or not a well-formed BMP file.
HBITMAP load_bitmap_file(HDC dc, const char* path);

// Loads the four board images from the directory.
void load_bitmaps(HWND window, BoardImages& images, const std::string& directory);

// The back buffer of screen size, filled dark grey, and the second context for the images.
void create_drawing_surfaces(HWND window, BoardView& view);

// Deletes the back buffer's context; nothing is drawn into it afterwards.
void delete_back_buffer(BoardView& view);

// The status bar's height over the foot of the board area; until the status bar is there, that
// of a caption button.
int status_bar_height(const BoardView& view);

// The board in client coordinates: the largest that fits between the strip and the status bar,
// centred there.
core::BoardRect board_on_screen(const BoardView& view);

// Paints the toolbar's band dark grey, and the background and the stones below the strip into the
// back buffer, then invalidates the window. The strip is drawn by draw_strip.
void draw_board(HWND window, BoardView& view, const core::BoardGrid& grid);

// Copies the whole back buffer to the window.
void paint_window(HWND window, const BoardView& view);

}  // namespace brantic::win32
