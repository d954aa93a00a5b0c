// A main window that records the commands and engine results reaching the core.
#pragma once

#include <QApplication>
#include <QThread>
#include <vector>

#include "frontend/qt/main_window.h"

namespace brantic::qt {

// Records the commands and engine results that reach the core; the core still runs them when
// forward is set.
class RecordingWindow : public MainWindow {
 public:
  RecordingWindow(const core::ProgramFolders& folders, bool forward)
      : MainWindow(folders, BRANTIC_TEST_IMAGES), forward_(forward) {}

  void run_command(int command) override {
    commands.push_back(command);
    if (forward_) MainWindow::run_command(command);
  }
  void apply_engine_result(int column, int turn) override {
    result_on_window_thread = QThread::currentThread() == qApp->thread();
    ++results;
    MainWindow::apply_engine_result(column, turn);
  }

  std::vector<int> commands;
  int results = 0;
  bool result_on_window_thread = false;

 private:
  bool forward_;
};

}  // namespace brantic::qt
