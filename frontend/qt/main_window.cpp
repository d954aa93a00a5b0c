#include "frontend/qt/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/board/board_geometry.h"
#include "frontend/board/review_panel_layout.h"
#include "frontend/board/strip_layout.h"
#include "frontend/board/window_fit.h"
#include "frontend/engine_link/column_solver.h"
#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/qt/menu_entries.h"
#include "frontend/qt/start_size.h"
#include "frontend/window/menus.h"
#include "frontend/window/toolbar.h"

namespace brantic::qt {

namespace {

// A long line of an engine search, which the window at its start size shows whole.
constexpr char LONG_STATUS_LINE[] =
    "depth 41/41 move 4 value -1234 nodes 1234567890 time 123.45 hash 99.9 12345.6kN/s";
// The status bar's own margins around its text.
constexpr int STATUS_MARGINS = 16;

QPixmap strip_image(int index) {
  static const QPixmap strip = [] {
    QPixmap pixmap(":/images/toolbar.bmp");
    const core::StripBackdrop backdrop = core::TOOLBAR_STRIP_BACKDROP;
    pixmap.setMask(pixmap.createMaskFromColor(QColor(backdrop.red, backdrop.green, backdrop.blue)));
    return pixmap;
  }();
  const int size = core::TOOLBAR_IMAGE_SIZE;
  return strip.copy(index * size, 0, size, size);
}

// The desktop style's icon in place of a standard image of the Windows program.
QIcon stock_icon(const QStyle& style, core::StockImage stock) {
  using core::StockImage;
  switch (stock) {
    case StockImage::file_new:
      return style.standardIcon(QStyle::SP_FileIcon);
    case StockImage::file_save:
      return style.standardIcon(QStyle::SP_DialogSaveButton);
    case StockImage::file_open:
      return style.standardIcon(QStyle::SP_DialogOpenButton);
    case StockImage::undo:
      return style.standardIcon(QStyle::SP_ArrowBack);
    case StockImage::redo:
      return style.standardIcon(QStyle::SP_ArrowForward);
    case StockImage::none:
      break;
  }
  return {};
}

QIcon toolbar_icon(const QStyle& style, core::ToolbarImage image) {
  const core::ToolbarPicture picture = core::toolbar_picture(image);
  if (picture.strip_index >= 0) return strip_image(picture.strip_index);
  return stock_icon(style, picture.stock);
}

// The first local file among the dropped URLs, or empty.
QString dropped_file(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// While the Open dialog is up, a dropped file would compete with the dialog's pick for the one
// game on the board: the drop is refused, so that its source shows that it was not taken.
bool open_dialog_is_up() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const auto* dialog = qobject_cast<const QFileDialog*>(widget);
    if (dialog && dialog->isVisible() && dialog->acceptMode() == QFileDialog::AcceptOpen) {
      return true;
    }
  }
  return false;
}

// Puts the check marks of the action's group back as the core last set them (kept in the
// actions' data): the toggle Qt makes on a click, and the group's exclusion, are taken back.
void restore_core_checks(QAction* action) {
  const QList<QAction*> actions =
      action->actionGroup() ? action->actionGroup()->actions() : QList<QAction*>{action};
  for (QAction* a : actions) a->setChecked(a->data().toBool());
}

// The strip right above the board, hidden until Show Analysis is on.
QWidget* board_and_strip(StripWidget* strip, BoardWidget* board) {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(strip);
  layout->addWidget(board);
  strip->follow(area, board);
  strip->hide();
  return area;
}

// The board and its strip, and the review panel beside or below them, hidden until Review Game is
// on.
QWidget* board_and_panel(QWidget* board_area, ReviewPanel* panel, QBoxLayout*& layout) {
  auto* area = new QWidget;
  layout = new QBoxLayout(QBoxLayout::LeftToRight, area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(board_area, 1);
  layout->addWidget(panel);
  panel->hide();
  return area;
}

}  // namespace

MainWindow::MainWindow(const core::ProgramFolders& folders, const QString& images_folder)
    : board_(new BoardWidget),
      strip_(new StripWidget(board_)),
      review_panel_(new ReviewPanel),
      status_label_(new QLabel(this)) {
  setWindowTitle("Brantic");
  setWindowIcon(QIcon(":/images/brantic-32.png"));
  setAcceptDrops(true);
  setCentralWidget(board_and_panel(board_and_strip(strip_, board_), review_panel_, panel_layout_));
  // A long status line is cut rather than widening the window.
  status_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(status_label_, 1);
  statusBar()->setSizeGripEnabled(false);
  create_menus();
  create_keys();
  create_toolbar();
  connect(board_, &BoardWidget::pressed, this, &MainWindow::board_pressed);
  // Once the list has finished with the key or click that chose the row.
  connect(review_panel_, &ReviewPanel::step_chosen, this, &MainWindow::step_to_review_row,
          Qt::QueuedConnection);
  state_.folders = folders;
  state_.analysis.finder = core::column_solver_finder(folders.book, solver::NATIVE_TABLE_BYTES);
  core::window_created(state_, platform_);
  board_->load_images(images_folder);
  platform_.draw_board(state_.grid);
  connect(&status_timer_, &QTimer::timeout, this, &MainWindow::relay_status);
  status_timer_.start(core::STATUS_RELAY_PERIOD);
  fit_to_screen();
}

MainWindow::~MainWindow() {
  // A search still running must end before the state goes.
  core::stop_engine(state_, platform_);
}

QAction* MainWindow::menu_action(int command) const {
  const auto found = menu_actions_.find(command);
  return found == menu_actions_.end() ? nullptr : found->second;
}

QAction* MainWindow::toolbar_action(int command) const {
  const auto found = toolbar_actions_.find(command);
  return found == toolbar_actions_.end() ? nullptr : found->second;
}

void MainWindow::set_toolbar_image(int command, core::ToolbarImage image) {
  if (QAction* action = toolbar_action(command)) action->setIcon(toolbar_icon(*style(), image));
}

void MainWindow::load_at_start(const std::string& path) {
  // Queued behind New Game and the stored settings, which window_created has posted.
  QMetaObject::invokeMethod(
      this, [this, path] { core::file_dropped(state_, platform_, path); }, Qt::QueuedConnection);
}

void MainWindow::post_engine_result(int column, int turn) {
  {
    const std::lock_guard<std::mutex> lock(mailbox_mutex_);
    mailbox_.push_back({column, turn});
  }
  QMetaObject::invokeMethod(this, "deliver_engine_results", Qt::QueuedConnection);
}

void MainWindow::post_analysis_news() {
  QMetaObject::invokeMethod(this, "relay_analysis", Qt::QueuedConnection);
}

void MainWindow::relay_analysis() {
  core::relay_column_marks(state_, platform_);
}

void MainWindow::deliver_engine_results() {
  std::vector<core::HeldReply> results;
  {
    const std::lock_guard<std::mutex> lock(mailbox_mutex_);
    results.swap(mailbox_);
  }
  for (const core::HeldReply& result : results) apply_engine_result(result.column, result.turn);
}

void MainWindow::run_command(int command) {
  core::handle_command(state_, platform_, command);
}

void MainWindow::apply_engine_result(int column, int turn) {
  core::handle_engine_result(state_, platform_, column, turn);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (destroyed_) return event->accept();
  // While the window is still up, so that a box about the settings has its owner.
  if (!core::window_closing(state_, platform_)) return event->ignore();
  destroyed_ = true;
  status_timer_.stop();
  core::window_destroyed(state_, platform_);
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!dropped_file(event->mimeData()).isEmpty() && !open_dialog_is_up()) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = dropped_file(event->mimeData());
  if (path.isEmpty() || open_dialog_is_up()) return event->ignore();
  event->acceptProposedAction();
  // Loaded once the drop has been answered: a box about the file must not keep the drag's
  // source waiting for the end of the drop.
  const std::string file = path.toStdString();
  QMetaObject::invokeMethod(
      this, [this, file] { core::file_dropped(state_, platform_, file); }, Qt::QueuedConnection);
}

void MainWindow::fit_to_screen() {
  const int status_width =
      status_label_->fontMetrics().horizontalAdvance(LONG_STATUS_LINE) + STATUS_MARGINS;
  const auto fitted = [&] {
    const QSize chrome = sizeHint() - board_->sizeHint();
    return start_size(screen()->availableGeometry().size(), chrome, status_width);
  };
  QSize size = fitted();
  // A review panel shown from the start goes beside the board unless that window is narrow; the
  // window is then as much larger as it would have grown, and gives that back when it goes.
  if (!review_panel_->isHidden()) {
    if (place_review_panel(size)) size = fitted();
    panel_from_board_ = QSize(0, 0);
  }
  // The start width stands even where it is wider than the board's proportions.
  proportioned_height_ = size.height();
  resize(size);
}

// The width follows the height where only the height was changed, as when the Windows
// program's frame is dragged by its top or bottom edge. A width chosen with the height (a
// corner dragged, the window maximised) stands: the board keeps its proportions inside it.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!review_panel_->isHidden()) place_review_panel(size());
  if (height() == proportioned_height_) return;
  proportioned_height_ = height();
  const bool width_chosen = event->oldSize().isValid() && event->oldSize().width() != width();
  if (width_chosen || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  // The area under the strip and beside or above the panel is the board's: the area is laid out
  // at once, the board later.
  const QWidget* area = centralWidget();
  const bool panel_shown = !review_panel_->isHidden();
  const bool panel_below = panel_shown && review_panel_->below();
  const int strip_and_board = area->height() - (panel_below ? core::REVIEW_PANEL_HEIGHT : 0);
  // The strip for the board this height allows, as the strip will take it from its area.
  const int strip = strip_->isHidden()
                        ? 0
                        : core::strip_height_in_area(core::board_width_for_height(strip_and_board),
                                                     strip_and_board);
  const int board_height = strip_and_board - strip;
  const int panel_width = panel_shown && !panel_below ? core::REVIEW_PANEL_WIDTH : 0;
  const int width_for_height =
      core::board_width_for_height(board_height) + panel_width + (width() - area->width());
  if (width_for_height != width()) resize(width_for_height, height());
}

bool MainWindow::place_review_panel(QSize window) {
  const bool below = core::review_panel_below(window.width(), window.height());
  if (below == review_panel_->below()) return false;
  review_panel_->set_below(below);
  panel_layout_->setDirection(below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  return true;
}

void MainWindow::show_strip(bool shown) {
  if (strip_->isHidden() != shown) return;
  // Taken first: the strip's layout may take its room from the board at once.
  const int strip = core::strip_height(core::board_rect(board_->width(), board_->height()).width);
  const int strip_now = strip_->height();
  const QWidget* strip_area = strip_->parentWidget();
  strip_->setVisible(shown);
  // Before the window is first shown, its start size includes the strip already. A maximised or
  // full-screen window keeps its size (a resize would end that state): the board makes room.
  if (!isVisible()) return;
  if (isMaximized() || isFullScreen()) {
    strip_from_board_ = core::strip_height_in_area(strip_area->width(), strip_area->height());
    return;
  }
  // The window gives back the strip's height as it is now, less what the board gave up for it:
  // the board keeps its size even where the strip has grown with the window since.
  if (!shown) {
    resize(width(), height() - std::max(0, strip_now - strip_from_board_));
    return;
  }
  // The window grows by the strip its board wants as far as the screen's free area allows; the
  // board gives up the rest.
  const QRect frame = frameGeometry();
  const QRect area = screen()->availableGeometry();
  const core::Span grown =
      core::grown_span({frame.top(), frame.height()}, {area.top(), area.height()}, strip);
  const int growth = grown.length - frame.height();
  strip_from_board_ =
      core::strip_height_in_area(strip_area->width(), strip_area->height() + growth) - growth;
  move(frame.left(), grown.start);
  resize(width(), height() + growth);
}

void MainWindow::show_review_panel(bool shown) {
  if (review_panel_->isHidden() != shown) return;
  if (shown) place_review_panel(size());
  // Taken first: a window smaller than its least size with the panel is made that large at once.
  const QRect frame = frameGeometry();
  const QSize before = size();
  review_panel_->setVisible(shown);
  // As for the strip: the start size includes a panel shown before the window is, and a
  // maximised or full-screen window keeps its size.
  if (!isVisible()) return;
  // The panel's room where it stands now: below the board, or beside it.
  const QSize room = review_panel_->below() ? QSize(0, core::REVIEW_PANEL_HEIGHT)
                                            : QSize(core::REVIEW_PANEL_WIDTH, 0);
  if (isMaximized() || isFullScreen()) {
    panel_from_board_ = room;
    return;
  }
  if (!shown) {
    // The least size without the panel first, which would otherwise come with the next layout
    // and hold the window at the least size it had with it.
    centralWidget()->layout()->activate();
    layout()->activate();
    // The room the panel takes where it stands now, less what the board gave up for it there:
    // the board keeps its size, even where the panel has moved since it came.
    resize(before - (room - panel_from_board_).expandedTo({0, 0}));
    panel_from_board_ = QSize(0, 0);
    return;
  }
  const QRect area = screen()->availableGeometry();
  QSize growth;
  if (review_panel_->below()) {
    const core::Span grown = core::grown_span(
        {frame.top(), frame.height()}, {area.top(), area.height()}, core::REVIEW_PANEL_HEIGHT);
    growth = QSize(0, grown.length - frame.height());
    move(frame.left(), grown.start);
  } else {
    const core::Span grown = core::grown_span(
        {frame.left(), frame.width()}, {area.left(), area.width()}, core::REVIEW_PANEL_WIDTH);
    growth = QSize(grown.length - frame.width(), 0);
    move(grown.start, frame.top());
  }
  panel_from_board_ = room - growth;
  resize(before + growth);
}

void MainWindow::relay_status() {
  core::relay_column_marks(state_, platform_);
  if (const auto line = status_relay_.changed_line(state_.status)) {
    status_label_->setText(QString::fromStdString(*line));
  }
}

void MainWindow::board_pressed(int x, int board_width) {
  core::handle_click(state_, platform_, x, board_width);
}

void MainWindow::step_to_review_row(int moves) {
  core::handle_review_step(state_, platform_, moves);
}

void MainWindow::create_menus() {
  // The popup open at each level while the table is walked, and the radio group being filled.
  std::array<QMenu*, 3> popups{};
  QActionGroup* group = nullptr;
  for (const core::MenuItem& item : core::MENU) {
    QMenu* parent = item.level > 0 ? popups[item.level - 1] : nullptr;
    if (item.kind == core::MenuKind::popup) {
      popups[item.level] =
          parent ? parent->addMenu(item.label) : menuBar()->addMenu(menu_bar_title(item.label));
      group = nullptr;
      continue;
    }
    QAction* action = parent->addAction(item.label);
    action->setCheckable(item.kind != core::MenuKind::plain);
    // Every level and evaluation is a radio item from the start, so each is drawn the same way
    // whichever of them the stored settings check, if any.
    if (item.kind != core::MenuKind::radio) {
      group = nullptr;
    } else {
      if (!group) {
        group = new QActionGroup(parent);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      group->addAction(action);
    }
    const int command = item.command;
    connect(action, &QAction::triggered, this, [this, action, command] {
      if (action->isCheckable()) restore_core_checks(action);
      run_command(command);
    });
    menu_actions_[command] = action;
  }
}

// The accelerators as shortcuts of the window; the Linux keys of a menu item shown beside it.
void MainWindow::create_keys() {
  for (const core::KeyBinding& binding : core::KEYS) {
    const QKeySequence key(qt_key(binding));
    QAction* item = menu_action(binding.command);
    if (binding.set == core::KeySet::linux_extra && item) {
      item->setShortcut(key);
      continue;
    }
    auto* shortcut = new QShortcut(key, this);
    const int command = binding.command;
    connect(shortcut, &QShortcut::activated, this, [this, command] {
      if (command == core::KEY_CLOSE_WINDOW) {
        close();
      } else if (command == core::KEY_OPEN_MENU_BAR) {
        menuBar()->setActiveAction(menuBar()->actions().value(0));
      } else {
        run_command(command);
      }
    });
    // Quit shows its own key, which does what the item does: both end the program without
    // writing the settings. The close key writes them, as the close button does, so no item
    // shows it.
    if (command == CMD_QUIT) {
      QAction* quit = menu_action(CMD_QUIT);
      quit->setText(quit->text() + '\t' + key.toString(QKeySequence::NativeText));
    }
  }
}

void MainWindow::create_toolbar() {
  QToolBar* toolbar = addToolBar("Toolbar");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar->setIconSize(QSize(core::TOOLBAR_IMAGE_SIZE, core::TOOLBAR_IMAGE_SIZE));
  for (const core::ToolbarButton& button : core::TOOLBAR) {
    if (button.command == 0) {
      toolbar->addSeparator();
      continue;
    }
    QAction* action = toolbar->addAction(toolbar_icon(*style(), button.image), button.tooltip);
    action->setToolTip(button.tooltip);
    const int command = button.command;
    connect(action, &QAction::triggered, this, [this, command] { run_command(command); });
    toolbar_actions_[command] = action;
  }
}

}  // namespace brantic::qt
