/* Looks at the program's main window from another program, as the tests need it:
     window_probe size <width> <height>  sets the window's size (SetWindowPos) and prints the
                                         size it has afterwards as "width height";
     window_probe force-size <width> <height>  sets the size with SWP_NOSENDCHANGING: without
                                         WM_WINDOWPOSCHANGING the window's least size is not
                                         applied; then prints as "place" does;
     window_probe place                  prints the window's width and height, its client area's,
                                         the top of the status bar in the client area and
                                         whether the toolbar is shown (1 or 0);
     window_probe status                 prints the text of the status bar;
     window_probe layout                 prints the height of the frame around the client area,
                                         that height with a menu bar of one line, and the
                                         client height left between the toolbar band (30) and
                                         the status bar;
     window_probe review                 prints the review panel's list box as "list" and its
                                         screen rectangle, row height, top row, row count,
                                         selected row (-1 for none) and whether it has the
                                         keyboard (1 or 0), then "row" and the words of each
                                         row, then "summary" and each line of the summary;
     window_probe maximise | restore     maximises the window, or restores it, as its frame's
                                         buttons do;
     window_probe file-name <title> <hex>  puts a file name into the name box of the file
                                         dialog of that title; the name comes as the hex digits
                                         of its UTF-8 bytes, which no locale can garble on the
                                         way (typing letters outside the keyboard map is not
                                         reliable under Wine).
   The status bar answers WM_GETTEXT with its first part, which the system carries across
   processes, as it carries a list box's LB_GETTEXT. */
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

static int print_place(HWND window) {
  RECT frame, client, bar = {0, 0, 0, 0};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  HWND status = FindWindowExA(window, NULL, "msctls_statusbar32", NULL);
  if (status) GetWindowRect(status, &bar);
  POINT bar_top = {bar.left, bar.top};
  ScreenToClient(window, &bar_top);
  HWND toolbar = FindWindowExA(window, NULL, "ToolbarWindow32", NULL);
  printf("%ld %ld %ld %ld %ld %d\n", frame.right - frame.left, frame.bottom - frame.top,
         client.right, client.bottom, bar_top.y, toolbar && IsWindowVisible(toolbar) ? 1 : 0);
  return 0;
}

static int force_size(HWND window, int width, int height) {
  if (!SetWindowPos(window, NULL, 0, 0, width, height,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING)) {
    fprintf(stderr, "SetWindowPos failed: %lu\n", GetLastError());
    return 1;
  }
  return print_place(window);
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

static int print_layout(HWND window) {
  RECT frame, client, bar = {0, 0, 0, 0};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  /* The frame around the client area as it is, and as it is with a menu bar of one line. */
  RECT one_line = client;
  AdjustWindowRectEx(&one_line, (DWORD)GetWindowLongPtrA(window, GWL_STYLE), TRUE,
                     (DWORD)GetWindowLongPtrA(window, GWL_EXSTYLE));
  HWND status = FindWindowExA(window, NULL, "msctls_statusbar32", NULL);
  if (status) GetWindowRect(status, &bar);
  printf("%ld %ld %ld\n", (frame.bottom - frame.top) - client.bottom,
         (one_line.bottom - one_line.top) - client.bottom,
         client.bottom - 30 - (bar.bottom - bar.top));
  return 0;
}

static int print_review(HWND window) {
  HWND list = FindWindowExA(window, NULL, "ListBox", NULL);
  HWND summary = FindWindowExA(window, NULL, "Static", NULL);
  if (!list || !summary || !IsWindowVisible(list)) {
    fprintf(stderr, "no review panel\n");
    return 1;
  }
  RECT rect;
  GetWindowRect(list, &rect);
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  /* The keyboard's window is the program's thread's, which GetFocus does not see from here. */
  GUITHREADINFO thread = {sizeof thread};
  GetGUIThreadInfo(GetWindowThreadProcessId(window, NULL), &thread);
  printf("list %ld %ld %ld %ld %ld %ld %ld %ld %d\n", rect.left, rect.top, rect.right - rect.left,
         rect.bottom - rect.top, (long)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0),
         (long)SendMessageA(list, LB_GETTOPINDEX, 0, 0), (long)count,
         (long)SendMessageA(list, LB_GETCURSEL, 0, 0), thread.hwndFocus == list);
  /* The rows are read as UTF-16: Wine hands an LB_GETTEXT sent across processes in ANSI back
     with UTF-16 in the buffer. */
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t wide[512] = L"";
    char text[1024] = "";
    if (SendMessageW(list, LB_GETTEXTLEN, i, 0) < (LRESULT)(sizeof wide / sizeof *wide)) {
      SendMessageW(list, LB_GETTEXT, i, (LPARAM)wide);
    }
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, NULL, NULL);
    printf("row %s\n", text);
  }
  char text[2048] = "";
  SendMessageA(summary, WM_GETTEXT, sizeof text, (LPARAM)text);
  for (char* line = strtok(text, "\r\n"); line; line = strtok(NULL, "\r\n")) {
    printf("summary %s\n", line);
  }
  return 0;
}

static int set_file_name(const char* title, const char* hex) {
  HWND dialog = FindWindowA("#32770", title);
  if (!dialog) {
    fprintf(stderr, "no dialog %s\n", title);
    return 1;
  }
  char utf8[2048] = "";
  size_t length = strlen(hex) / 2;
  if (length >= sizeof utf8) return 1;
  for (size_t i = 0; i < length; ++i) {
    unsigned byte = 0;
    sscanf(hex + 2 * i, "%2x", &byte);
    utf8[i] = (char)byte;
  }
  wchar_t name[2048];
  if (!MultiByteToWideChar(CP_UTF8, 0, utf8, -1, name, 2048)) return 1;
  /* The name box is a combo box (cmb13) in newer dialogs, an edit box (edt1) in older ones. */
  HWND box = GetDlgItem(dialog, 0x47c);
  if (!box) box = GetDlgItem(dialog, 0x480);
  if (!box || !SendMessageW(box, WM_SETTEXT, 0, (LPARAM)name)) {
    fprintf(stderr, "no file name box\n");
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "file-name") == 0) return set_file_name(argv[2], argv[3]);
  HWND window = FindWindowA("MyWin", NULL);
  if (!window) {
    fprintf(stderr, "no main window\n");
    return 1;
  }
  if (argc == 4 && strcmp(argv[1], "size") == 0) {
    return set_size(window, atoi(argv[2]), atoi(argv[3]));
  }
  if (argc == 4 && strcmp(argv[1], "force-size") == 0) {
    return force_size(window, atoi(argv[2]), atoi(argv[3]));
  }
  if (argc == 2 && strcmp(argv[1], "place") == 0) return print_place(window);
  if (argc == 2 && strcmp(argv[1], "status") == 0) return print_status(window);
  if (argc == 2 && strcmp(argv[1], "layout") == 0) return print_layout(window);
  if (argc == 2 && strcmp(argv[1], "review") == 0) return print_review(window);
  if (argc == 2 && strcmp(argv[1], "maximise") == 0) return !ShowWindowAsync(window, SW_MAXIMIZE);
  if (argc == 2 && strcmp(argv[1], "restore") == 0) return !ShowWindowAsync(window, SW_RESTORE);
  fprintf(stderr,
          "usage: window_probe size <width> <height> | window_probe force-size <width> <height> | "
          "window_probe place | window_probe status | window_probe layout | "
          "window_probe review | window_probe maximise | window_probe restore | "
          "window_probe file-name <title> <hex>\n");
  return 2;
}
