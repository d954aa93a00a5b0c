// What the Qt platform needs of the main window it works on: the window's parts and the calls
// into it. The main window implements it, so that the platform need not know the main window.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>

#include "frontend/flow/game_state.h"
#include "frontend/window/toolbar.h"

namespace brantic::qt {

class BoardWidget;
class ReviewPanel;
class StripWidget;

class PlatformWindow : public QMainWindow {
 public:
  using QMainWindow::QMainWindow;

  virtual core::GameState& state() = 0;
  virtual BoardWidget* board() const = 0;
  virtual StripWidget* strip() const = 0;
  virtual ReviewPanel* review_panel() const = 0;
  virtual QLabel* status_label() const = 0;
  // The menu item of the command, or null.
  virtual QAction* menu_action(int command) const = 0;
  virtual void set_toolbar_image(int command, core::ToolbarImage image) = 0;
  virtual void show_strip(bool shown) = 0;
  virtual void show_review_panel(bool shown) = 0;
  // Worker thread: hands the engine's column to the window thread.
  virtual void post_engine_result(int column, int turn) = 0;
  // Analysis worker: news waits for the strip or the review panel.
  virtual void post_analysis_news() = 0;
  // Window thread: runs a menu, key, toolbar or posted command.
  virtual void run_command(int command) = 0;
};

}  // namespace brantic::qt
