// The native program's entry point: the command line, folders, the main window and the event
// loop.
#include <QApplication>
#include <QMessageBox>
#include <iostream>
#include <string>

#include "engine/data_folder.h"
#include "frontend/engine_link/column_solver.h"
#include "frontend/files/box_lines.h"
#include "frontend/qt/command_line.h"
#include "frontend/qt/display_start.h"
#include "frontend/qt/main_window.h"
#include "frontend/qt/program_paths.h"

int main(int argc, char** argv) {
  const std::string data = brantic::qt::data_folder_from_environment();
  const std::string shared = brantic::qt::shared_files_folder(brantic::qt::executable_folder());
  // Before QApplication, so that these answers need no display.
  const brantic::qt::StartRequest request =
      brantic::qt::read_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto status = brantic::qt::answer_without_window(
          request, brantic::qt::usage_text(data, shared), std::cout, std::cerr)) {
    return *status;
  }
  // Every argument has been read here; Qt is given none of them.
  int qt_argc = 1;
  brantic::qt::hold_messages_while_opening_the_display();
  QApplication application(qt_argc, argv);
  brantic::qt::display_opened();
  if (!brantic::qt::make_folder(data)) {
    const QString text = data.empty()
                             ? "Neither XDG_DATA_HOME nor HOME is set."
                             : "Brantic could not create the folder\n" +
                                   QString::fromStdString(brantic::core::in_box_lines(data));
    QMessageBox::critical(nullptr, "Error", text);
    return 1;
  }
  brantic::set_data_folder(data);
  const std::string book = brantic::path_in_folder(shared, brantic::core::BOOK_FILE_NAME);
  brantic::qt::MainWindow window({data, shared, book},
                                 QString::fromStdString(brantic::path_in_folder(shared, "bmp")));
  if (!request.game.empty()) window.load_at_start(request.game);
  window.show();
  return QApplication::exec();
}
