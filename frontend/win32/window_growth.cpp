#include "frontend/win32/window_growth.h"

#include "frontend/board/window_fit.h"

namespace brantic::win32 {

namespace {

bool keeps_its_size(HWND window) {
  return IsZoomed(window) || IsIconic(window);
}

void set_frame(HWND window, const RECT& frame) {
  SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Room grow_window(HWND window, Room room) {
  if (keeps_its_size(window)) return {};
  RECT frame;
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const core::Span across = core::grown_span({frame.left, frame.right - frame.left},
                                             {work.left, work.right - work.left}, room.width);
  const core::Span down = core::grown_span({frame.top, frame.bottom - frame.top},
                                           {work.top, work.bottom - work.top}, room.height);
  const Room grown{across.length - (frame.right - frame.left),
                   down.length - (frame.bottom - frame.top)};
  set_frame(window,
            {across.start, down.start, across.start + across.length, down.start + down.length});
  return grown;
}

void shrink_window(HWND window, Room taken) {
  if (keeps_its_size(window) || taken == Room{}) return;
  RECT frame;
  GetWindowRect(window, &frame);
  frame.right -= taken.width;
  frame.bottom -= taken.height;
  set_frame(window, frame);
}

void lay_out_again(HWND window) {
  // A minimised window is laid out when it is restored.
  if (IsIconic(window)) return;
  RECT client;
  GetClientRect(window, &client);
  const WPARAM kind = IsZoomed(window) ? SIZE_MAXIMIZED : SIZE_RESTORED;
  SendMessageA(window, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
}

}  // namespace brantic::win32
