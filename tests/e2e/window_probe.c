/* Looks at the program's main window from another program, as the tests need it:
     window_probe size <width> <height>  sets the window's size (SetWindowPos) and prints the
                                         size it has afterwards as "width height";
     window_probe status                 prints the text of the status bar.
   The status bar answers WM_GETTEXT with its first part, which the system carries across
   processes. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static int set_size(HWND window, int width, int height) {
  if (!SetWindowPos(window, NULL, 0, 0, width, height,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    fprintf(stderr, "SetWindowPos failed: %lu\n", GetLastError());
    return 1;
  }
  RECT rect;
  GetWindowRect(window, &rect);
  printf("%ld %ld\n", rect.right - rect.left, rect.bottom - rect.top);
  return 0;
}

static int print_status(HWND window) {
  HWND bar = FindWindowExA(window, NULL, "msctls_statusbar32", NULL);
  if (!bar) {
    fprintf(stderr, "no status bar\n");
    return 1;
  }
  char text[512] = "";
  SendMessageA(bar, WM_GETTEXT, sizeof(text), (LPARAM)text);
  printf("%s\n", text);
  return 0;
}

int main(int argc, char **argv) {
  HWND window = FindWindowA("MyWin", NULL);
  if (!window) {
    fprintf(stderr, "no main window\n");
    return 1;
  }
  if (argc == 4 && strcmp(argv[1], "size") == 0) {
    return set_size(window, atoi(argv[2]), atoi(argv[3]));
  }
  if (argc == 2 && strcmp(argv[1], "status") == 0) return print_status(window);
  fprintf(stderr, "usage: window_probe size <width> <height> | window_probe status\n");
  return 2;
}
