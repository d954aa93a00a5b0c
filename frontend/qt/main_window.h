// The main window: menu, keys, toolbar, board, review panel and status bar. Every slot hands its
// event to the front-end core; the window keeps no game logic of its own.
#pragma once

#include <QBoxLayout>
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
#include "frontend/qt/review_panel.h"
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
  ReviewPanel* review_panel() const override { return review_panel_; }
  // Shows or hides the review panel: beside the board, or below it on a narrow or portrait
  // window. A window that is neither maximised nor full screen grows by the panel as far as the
  // screen's available area allows, and shrinks again by as much; one that is keeps its size,
  // and the board makes room.
  void show_review_panel(bool shown) override;
  QLabel* status_label() const override { return status_label_; }
  // The menu item or toolbar button of the command, or null.
  QAction* menu_action(int command) const override;
  QAction* toolbar_action(int command) const;
  void set_toolbar_image(int command, core::ToolbarImage image) override;
  // Worker thread: leaves the engine's column for the window thread and wakes it with a queued
  // call; no widget is touched here.
  void post_engine_result(int column, int turn) override;
  void post_analysis_news() override;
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
  void relay_analysis();
  void board_pressed(int x, int board_width);
  // A bar or row chosen in the review panel.
  void step_to_review_row(int moves);

 private:
  void create_menus();
  void create_keys();
  void create_toolbar();
  // Sizes the window for the screen it opens on.
  void fit_to_screen();
  // Puts the review panel beside or below the board, as a window of this size asks; true when
  // it moved.
  bool place_review_panel(QSize window);

  core::GameState state_;
  QtPlatform platform_{*this};
  BoardWidget* board_;
  StripWidget* strip_;
  ReviewPanel* review_panel_;
  QBoxLayout* panel_layout_ = nullptr;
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
  int strip_from_board_ = 0;      // how much of the strip's height the board gave up for it
  QSize panel_from_board_{0, 0};  // and of the review panel's room, where it stood when it came
  bool destroyed_ = false;
};

}  // namespace brantic::qt
