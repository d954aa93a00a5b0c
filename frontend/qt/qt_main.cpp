// The native program's entry point: folders, the main window and the event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/data_folder.h"
#include "frontend/qt/main_window.h"
#include "frontend/qt/program_paths.h"

namespace {

bool asks_for_help(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string data = brantic::qt::data_folder_from_environment();
  const std::string shared = brantic::qt::shared_files_folder(brantic::qt::executable_folder());
  // Before QApplication, so that the answer needs no display.
  if (asks_for_help(argc, argv)) {
    std::fputs(brantic::qt::usage_text(data, shared).c_str(), stdout);
    return 0;
  }
  QApplication application(argc, argv);
  if (!brantic::qt::make_folder(data)) {
    const QString text =
        data.empty() ? "Neither XDG_DATA_HOME nor HOME is set."
                     : "Brantic could not create the folder\n" + QString::fromStdString(data);
    QMessageBox::critical(nullptr, "Error", text);
    return 1;
  }
  brantic::set_data_folder(data);
  brantic::qt::MainWindow window({data, shared},
                                 QString::fromStdString(brantic::path_in_folder(shared, "bmp")));
  // Qt has taken its own options out of the arguments; the first other one is a game file.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.load_at_start(arguments.at(1).toStdString());
  window.show();
  return QApplication::exec();
}
