// The program's entry point: the main window, its controls, the status timer and the loop.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <memory>
#include <string>

#include "engine/data_folder.h"
#include "frontend/engine_link/column_solver.h"
#include "frontend/flow/window_steps.h"
#include "frontend/win32/controls.h"
#include "frontend/win32/main_window.h"
#include "frontend/win32/review_view.h"
#include "frontend/win32/window_frame.h"

namespace {

using brantic::win32::App;

bool register_main_class(HINSTANCE instance) {
  WNDCLASSEXA window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = brantic::win32::main_wnd_proc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconA(instance, "ICON_2");
  window_class.hIconSm = LoadIconA(instance, "ICON3");
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // No background brush: the client area is always painted in full from the back buffer.
  window_class.lpszMenuName = "Velmar";
  window_class.lpszClassName = brantic::win32::MAIN_CLASS_NAME;
  return RegisterClassExA(&window_class) != 0;
}

HWND create_main_window(HINSTANCE instance, App& app) {
  const brantic::win32::WindowOrigin origin =
      brantic::win32::window_origin(app.shell.view.screen_width, app.shell.view.screen_height);
  return CreateWindowExA(0, brantic::win32::MAIN_CLASS_NAME, "Brantic for Windows",
                         WS_OVERLAPPEDWINDOW, origin.x, origin.y, brantic::win32::WINDOW_WIDTH,
                         brantic::win32::WINDOW_HEIGHT, nullptr, nullptr, instance, &app);
}

// The keys that move the keyboard between the main window and the review panel's list first,
// as a dialog box's message loop takes Tab; then accelerators, except for the keys the list
// keeps; only other messages are translated and dispatched. The list's key presses become no
// characters.
int run_message_loop(HWND main_window, HACCEL accelerators,
                     const brantic::win32::ReviewView& review) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (HWND stop = brantic::win32::keyboard_stop_after(main_window, review, message)) {
      SetFocus(stop);
      continue;
    }
    if (!brantic::win32::list_navigation_key(review, message) &&
        TranslateAcceleratorA(main_window, accelerators, &message))
      continue;
    if (!brantic::win32::key_press_for_list(review, message)) TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

// The current directory at start; empty (the current directory, whatever it is then) if it cannot
// be read.
std::string start_folder() {
  std::string folder(MAX_PATH, '\0');
  DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
  if (length >= folder.size()) {
    folder.resize(length);
    length = GetCurrentDirectoryA(length, folder.data());
  }
  if (length == 0 || length >= folder.size()) return "";
  folder.resize(length);
  return folder;
}

// Fixed before the window exists: the file dialogs move the current directory while they are
// open (some systems despite OFN_NOCHANGEDIR), and the program's files must not follow it.
void fix_program_folders(App& app) {
  const std::string folder = start_folder();
  app.state.folders.data = folder;
  app.state.folders.pages = folder;
  app.state.folders.book = brantic::path_in_folder(folder, brantic::core::BOOK_FILE_NAME);
  app.state.analysis.finder = brantic::core::column_solver_finder(
      app.state.folders.book, brantic::solver::NATIVE_TABLE_BYTES);
  brantic::set_data_folder(folder);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Large: the game state holds the engine's status line and the shell its back buffer.
  auto app = std::make_unique<App>();
  fix_program_folders(*app);
  app->shell.instance = instance;
  app->shell.view.screen_width = GetSystemMetrics(SM_CXSCREEN);
  app->shell.view.screen_height = GetSystemMetrics(SM_CYSCREEN);
  if (!register_main_class(instance)) return 0;

  HWND main_window = create_main_window(instance, *app);
  app->shell.main_window = main_window;
  HACCEL accelerators = LoadAcceleratorsA(instance, "VELMAR");
  InitCommonControls();
  app->shell.status_bar = brantic::win32::create_status_bar(main_window, instance);
  app->shell.toolbar = brantic::win32::create_toolbar(main_window, instance);
  ShowWindow(main_window, SW_SHOW);
  UpdateWindow(main_window);
  SetTimer(main_window, brantic::win32::STATUS_TIMER, brantic::core::STATUS_RELAY_PERIOD.count(),
           nullptr);

  const int code = run_message_loop(main_window, accelerators, app->shell.review);
  KillTimer(main_window, brantic::win32::STATUS_TIMER);
  // Quit leaves the window in place; a search still running must end before the state goes.
  brantic::core::stop_engine(app->state, app->platform);
  return code;
}
