// The main window: menu, keys, toolbar, board and status bar. Every slot hands its event to the
// front-end core; the window keeps no game logic of its own.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "frontend/engine_link/status_relay.h"
#include "frontend/flow/game_state.h"
#include "frontend/qt/board_widget.h"
#include "frontend/qt/platform_window.h"
#include "frontend/qt/qt_platform.h"
#include "frontend/qt/strip_widget.h"

namespace brantic::qt {

class MainWindow : public PlatformWindow {
  Q_OBJECT

 public:
  // Folders as fixed at start; the board images are read from images_folder.
  MainWindow(const core::ProgramFolders& folders, const QString& images_folder);
  ~MainWindow() override;

  core::GameState& state() override { return state_; }
  BoardWidget* board() const override { return board_; }
  StripWidget* strip() const override { return strip_; }
  // Shows or hides the analysis strip; the window grows by its height, so that the board keeps
  // its size, as far as the screen's available area allows, and shrinks again by as much.
  void show_strip(bool shown) override;
  QLabel* status_label() const override { return status_label_; }
  // The menu item or toolbar button of the command, or null.
  QAction* menu_action(int command) const override;
  QAction* toolbar_action(int command) const;
  void set_toolbar_image(int command, core::ToolbarImage image) override;
  // Worker thread: leaves the engine's column for the window thread and wakes it with a queued
  // call; no widget is touched here.
  void post_engine_result(int column, int turn) override;
  // Loads the game file once the start-up commands have run, as a dropped file is loaded.
  void load_at_start(const std::string& path);

 public slots:
  // Every menu item, key, toolbar button and posted command arrives here.
  void run_command(int command) override;
  // The engine's column, on the window thread.
  virtual void apply_engine_result(int column, int turn);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  // Window thread: applies the engine results left by the worker.
  void deliver_engine_results();
  void relay_status();
  void board_pressed(int x, int board_width);

 private:
  void create_menus();
  void create_keys();
  void create_toolbar();
  // Sizes the window for the screen it opens on.
  void fit_to_screen();

  core::GameState state_;
  QtPlatform platform_{*this};
  BoardWidget* board_;
  StripWidget* strip_;
  QLabel* status_label_;
  QTimer status_timer_;
  core::StatusRelay status_relay_;
  std::map<int, QAction*> menu_actions_;
  std::map<int, QAction*> toolbar_actions_;
  // The results go through this locked mailbox, and the queued call carries nothing, so that
  // the hand-over is plain to the thread checker as well.
  std::mutex mailbox_mutex_;
  std::vector<core::HeldReply> mailbox_;
  int proportioned_height_ = 0;
  int strip_growth_ = 0;  // how much the window grew when the strip appeared
  bool destroyed_ = false;
};

}  // namespace brantic::qt
