#include "frontend/qt/qt_platform.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "frontend/actions/help_links.h"
#include "frontend/flow/game_flow.h"
#include "frontend/qt/about_box.h"
#include "frontend/qt/board_widget.h"
#include "frontend/qt/owned_dialog.h"
#include "frontend/qt/review_panel.h"
#include "frontend/qt/strip_widget.h"

namespace brantic::qt {

namespace {

// The launcher's exit code when it found nothing that opens the document.
constexpr int LAUNCHER_FOUND_NO_VIEWER = 3;

// How much nicer than the window thread the engine worker runs.
constexpr int WORKER_NICENESS = 1;

// A game saved without the extension can still be found with the second filter.
const QStringList GAME_FILTERS = {"Brantic games (*.vx)", "All files (*)"};
constexpr char GAME_EXTENSION[] = "vx";

std::optional<std::string> chosen(QFileDialog& dialog, QWidget& owner) {
  if (OwnedDialog(dialog, owner).exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

void QtPlatform::check_menu_item(int command, bool checked) {
  // The data keeps the core's word for the check mark; a click's own toggle is taken back to it.
  if (QAction* action = window_.menu_action(command)) {
    action->setData(checked);
    action->setChecked(checked);
  }
}

void QtPlatform::enable_menu_item(int command, bool enabled) {
  if (QAction* action = window_.menu_action(command)) action->setEnabled(enabled);
}

void QtPlatform::message_box(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok);
  OwnedDialog(box, window_).exec();
}

void QtPlatform::post_command(int command) {
  PlatformWindow* window = &window_;
  QMetaObject::invokeMethod(
      window, [window, command] { window->run_command(command); }, Qt::QueuedConnection);
}

void QtPlatform::invalidate(bool) {
  window_.board()->update();
}

void QtPlatform::draw_board(const core::BoardGrid& grid) {
  window_.board()->show_grid(grid);
}

void QtPlatform::clear_status_bar() {
  window_.status_label()->clear();
}

void QtPlatform::set_toolbar_image(int command, core::ToolbarImage image) {
  window_.set_toolbar_image(command, image);
}

void QtPlatform::show_analysis_strip(bool shown) {
  window_.show_strip(shown);
}

void QtPlatform::show_column_marks(const core::ColumnMarks& marks) {
  window_.strip()->show_marks(marks);
}

void QtPlatform::show_review_panel(bool shown) {
  window_.show_review_panel(shown);
}

void QtPlatform::show_review(const core::GameReview& review) {
  window_.review_panel()->show_review(review);
}

void QtPlatform::quit() {
  QCoreApplication::exit(0);
}

std::optional<std::string> QtPlatform::open_file_dialog() {
  QFileDialog dialog(nullptr, "Open");
  dialog.setNameFilters(GAME_FILTERS);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return chosen(dialog, window_);
}

std::optional<std::string> QtPlatform::save_file_dialog() {
  // A name without an extension gets ".vx" before the dialog asks about replacing a file.
  QFileDialog dialog(nullptr, "Save As");
  dialog.setNameFilters(GAME_FILTERS);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(GAME_EXTENSION);
  return chosen(dialog, window_);
}

core::DocumentOpening QtPlatform::open_document(const std::string& target) {
  using core::DocumentResult;
  const QString path = QString::fromStdString(target);
  if (!QFileInfo::exists(path)) return core::document_opening(DocumentResult::not_found);
  const QString launcher = QStandardPaths::findExecutable("xdg-open");
  if (launcher.isEmpty()) return core::document_opening(DocumentResult::no_viewer);
  // The launcher runs as long as the viewer it starts, so its verdict comes later. A process the
  // window no longer needs must outlive it: it is never given a parent that would end it.
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, &window_,
                   [this, process, target](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status == QProcess::NormalExit && code == LAUNCHER_FOUND_NO_VIEWER) {
                       core::report_open_failure(window_.state(), *this, target,
                                                 core::document_opening(DocumentResult::no_viewer));
                       core::apply_held_input(window_.state(), *this);
                     }
                   });
  process->start(launcher, {path});
  if (process->waitForStarted()) return core::document_opening(DocumentResult::opened);
  delete process;
  return core::document_opening(DocumentResult::no_viewer);
}

std::optional<int> QtPlatform::show_about(const std::string& book_note) {
  AboutBox box(nullptr, book_note);
  OwnedDialog(box, window_).exec();
  return std::nullopt;
}

namespace {

bool start_below_normal(core::WorkerThread& worker, std::function<void()> work) {
  return worker.start([work = std::move(work)] {
    // Below normal: on Linux the nice value of the calling thread alone.
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + WORKER_NICENESS);
    work();
  });
}

}  // namespace

bool QtPlatform::start_worker(std::function<void()> work) {
  return start_below_normal(worker_, std::move(work));
}

void QtPlatform::join_worker() {
  worker_.join();
}

bool QtPlatform::start_analysis_worker(std::function<void()> work) {
  return start_below_normal(analysis_worker_, std::move(work));
}

void QtPlatform::join_analysis_worker() {
  analysis_worker_.join();
}

void QtPlatform::post_engine_result(int column, int turn) {
  window_.post_engine_result(column, turn);
}

void QtPlatform::post_analysis_news() {
  window_.post_analysis_news();
}

}  // namespace brantic::qt
