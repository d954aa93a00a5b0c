/* Sets the size of the program's main window the way another program would (SetWindowPos),
   then prints the size the window has afterwards as "width height".
   Usage: set_window_size.exe <width> <height> */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: set_window_size <width> <height>\n");
    return 2;
  }
  HWND window = FindWindowA("MyWin", NULL);
  if (!window) {
    fprintf(stderr, "no main window\n");
    return 1;
  }
  if (!SetWindowPos(window, NULL, 0, 0, atoi(argv[1]), atoi(argv[2]),
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    fprintf(stderr, "SetWindowPos failed: %lu\n", GetLastError());
    return 1;
  }
  RECT rect;
  GetWindowRect(window, &rect);
  printf("%ld %ld\n", rect.right - rect.left, rect.bottom - rect.top);
  return 0;
}
