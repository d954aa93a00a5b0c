// The native shell against Qt's offscreen platform: what reaches the core from the menu, the
// keys, the toolbar, the board and drops, the engine's reply, the status relay, the review panel
// and the folders.
#include "frontend/qt/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <atomic>
#include <memory>
#include <thread>

#include "frontend/board/board_geometry.h"
#include "frontend/board/review_panel_layout.h"
#include "frontend/board/strip_layout.h"
#include "frontend/qt/menu_entries.h"
#include "frontend/qt/program_paths.h"
#include "frontend/window/command_ids.h"
#include "frontend/window/menus.h"
#include "frontend/window/toolbar.h"
#include "tests/qt/recording_window.h"
#include "tests/qt/test_helpers.h"

namespace brantic::qt {

namespace {

// A game of every verdict, with a turning point at its first move and a draw at its last.
constexpr char REVIEWED_GAME[] = "233113233632";
constexpr int REVIEWED_MOVES = sizeof(REVIEWED_GAME) - 1;

// A game file as the program writes it: 42 entries, each followed by a blank.
std::string game_file_text(const std::string& moves) {
  std::string text;
  for (int i = 0; i < core::CELLS; ++i) {
    const int column = i < static_cast<int>(moves.size()) ? moves[i] - '1' : -1;
    text += std::to_string(column) + ' ';
  }
  return text;
}

// The stones in each column after the game's first moves.
std::array<int, COLUMNS> heights_after(const std::string& moves, int count) {
  std::array<int, COLUMNS> heights{};
  for (int i = 0; i < count; ++i) ++heights[moves[i] - '1'];
  return heights;
}

// A finder that never answers: every row of a review waits.
void leave_values_unknown(MainWindow& window) {
  window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                      const core::ColumnReport&) {};
}

// One line of brantic-cli --mode review: "9 5 mistake draw win 33".
struct CliRow {
  int number, column;
  QString verdict, played, best;
};

std::vector<CliRow> cli_review(const QString& moves) {
  QProcess cli;
  cli.start(BRANTIC_CLI, {"--mode", "review", "--quiet", "--book", BRANTIC_TEST_BOOK, moves});
  std::vector<CliRow> rows;
  if (!cli.waitForFinished(300000) || cli.exitCode() != 0) return rows;
  for (const QString& line : QString(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    QStringList fields = line.split(' ');
    const auto cell = [&fields] {
      const QString kind = fields.takeFirst();
      return kind == "draw" ? kind : kind + " in " + fields.takeFirst();
    };
    CliRow row{fields.takeFirst().toInt(), fields.takeFirst().toInt(), fields.takeFirst(), {}, {}};
    row.played = cell();
    row.best = cell();
    rows.push_back(row);
  }
  return rows;
}

const char* verdict_symbol(const QString& word) {
  for (const solver::Verdict verdict : {solver::Verdict::best, solver::Verdict::inaccuracy,
                                        solver::Verdict::mistake, solver::Verdict::blunder}) {
    if (word == solver::verdict_word(verdict)) return core::verdict_mark(verdict).symbol;
  }
  return "";
}

QString counted(int count, const QString& one, const QString& many) {
  return QString::number(count) + ' ' + (count == 1 ? one : many);
}

QString summary_from(const std::vector<CliRow>& rows, int parity, const QString& colour) {
  std::map<QString, int> counts;
  for (const CliRow& row : rows) {
    if (row.number % 2 == parity) ++counts[row.verdict];
  }
  return colour + ": " + counted(counts["best"], "best", "best") + ", " +
         counted(counts["inaccuracy"], "inaccuracy", "inaccuracies") + ", " +
         counted(counts["mistake"], "mistake", "mistakes") + ", " +
         counted(counts["blunder"], "blunder", "blunders");
}

// The board as drawn, in its proportions inside the board's widget.
QSize board_picture(const MainWindow& window) {
  const core::BoardRect board = core::board_rect(window.board()->width(), window.board()->height());
  return {board.width, board.height};
}

// Whether the review panel lies below the board's widget, or beside it.
bool panel_after_board(const MainWindow& window, bool below) {
  const QWidget* board = window.board();
  const QPoint board_end =
      board->mapTo(&window, QPoint(0, 0)) + QPoint(board->width(), board->height());
  const QPoint panel_at = window.review_panel()->mapTo(&window, QPoint(0, 0));
  return below ? panel_at.y() == board_end.y() : panel_at.x() == board_end.x();
}

// Whether the board and the review list show the loaded REVIEWED_GAME after this many moves: the
// stones, the row of that move current and in view (none for the start).
bool shows_reviewed_moves(MainWindow& window, const ReviewList& list, int moves) {
  return window.state().record.current == moves &&
         window.state().grid.heights == heights_after(REVIEWED_GAME, moves) &&
         list.currentRow() == moves - 1 &&
         (moves == 0 ||
          list.viewport()->rect().contains(list.visualItemRect(list.item(moves - 1))));
}

bool near(QColor seen, core::Rgb wanted) {
  return std::abs(seen.red() - wanted.red) <= 2 && std::abs(seen.green() - wanted.green) <= 2 &&
         std::abs(seen.blue() - wanted.blue) <= 2;
}

// How many rows of the first column's mark, undecided at the start, hold its white text.
int undecided_text_height(RecordingWindow& window) {
  const QImage strip = window.strip()->grab().toImage();
  const QWidget* board = window.board();
  const core::MarkBox box = core::mark_box(0, core::board_rect(board->width(), board->height()).x,
                                           core::board_rect(board->width(), board->height()).width);
  const int inside = core::STRIP_RING_WIDTH + 1;  // clear of the ring, which is grey
  int rows = 0;
  for (int y = box.y + inside; y < box.y + box.size - inside; ++y) {
    bool text = false;
    for (int x = box.x + inside; x < box.x + box.size - inside; ++x)
      text = text || near(strip.pixelColor(x, y), core::mark_style(core::Mark::undecided).text);
    rows += text;
  }
  return rows;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Declared before the window, and so destroyed after it: a window that closes writes its
  // settings into this folder.
  std::unique_ptr<QTemporaryDir> data_;
  std::unique_ptr<RecordingWindow> window_;

  // A window on the scratch data folder, its start-up commands already run.
  RecordingWindow& start(bool forward) {
    // With forward false the core never runs the commands, so a test can send Quit or a dialog's
    // command without its effect.
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_->path().toStdString(), "", ""}, forward);
    window_->show();
    // The start-up commands are posted, not sent directly. They have to be delivered here, or they
    // would turn up later among the commands of the test.
    QCoreApplication::processEvents();
    window_->commands.clear();
    return *window_;
  }

 private slots:
  // Qt Test calls this before each test function and each data row, so no settings file passes
  // from one to the next.
  void init() {
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid());
  }
  void cleanup() {
    // The window goes first, while the folder it was given still exists.
    window_.reset();
    data_.reset();
  }

  void startUpPostsNewGameAndTheStoredSettings() {
    write_file(data_->filePath("vx.ini"), "6 1 2");
    // Built directly, because start() would clear the commands this test wants to see. Forwarding
    // is on so that the settings reach the core and the check marks follow.
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_->path().toStdString(), "", ""}, true);
    QCoreApplication::processEvents();
    // The new game comes first, then the commands for the stored settings. The three numbers of
    // the file give two commands here.
    QCOMPARE(window_->commands, (std::vector<int>{CMD_NEW_GAME, CMD_SEARCH_WIN, CMD_EVAL_DUMB}));
    QVERIFY(window_->menu_action(CMD_SEARCH_WIN)->isChecked());
    QVERIFY(window_->menu_action(CMD_EVAL_DUMB)->isChecked());
    QVERIFY(!window_->menu_action(CMD_BEGINNER)->isChecked());
  }

  // The core's menu table, with what Qt adds: mnemonics on the bar's titles and Quit's own key
  // shown beside it.
  void menuHasTheTablesItemsInOrder() {
    RecordingWindow& window = start(false);
    QStringList items;
    for (const QAction* popup : window.menuBar()->actions()) {
      list_menu(popup->menu(), popup->text() + "/", items);
    }
    QStringList expected;
    std::array<QString, 3> path;
    for (const core::MenuItem& item : core::MENU) {
      const QString label = item.level == 0 ? '&' + QString(item.label) : QString(item.label);
      const QString prefix = item.level == 0 ? QString() : path[item.level - 1];
      if (item.kind == core::MenuKind::popup) {
        path[item.level] = prefix + label + "/";
        continue;
      }
      expected << prefix + label + (item.command == CMD_QUIT ? "\tQ" : "");
    }
    QCOMPARE(items.size(), 28);
    QCOMPARE(items, expected);
  }

  void everyMenuItemSendsItsCommandAndShowsItsKind() {
    RecordingWindow& window = start(false);
    std::vector<int> commands;
    for (const core::MenuItem& item : core::MENU) {
      if (item.kind == core::MenuKind::popup) continue;
      QAction* action = window.menu_action(item.command);
      QVERIFY2(action, item.label);
      QCOMPARE(action->isCheckable(), item.kind != core::MenuKind::plain);
      // Radio items share an action group, while check items can be checked but stand alone. That
      // is how the two kinds are told apart here.
      QCOMPARE(action->actionGroup() != nullptr, item.kind == core::MenuKind::radio);
      // Forwarding is off, so triggering Quit does not close the window in the middle of the loop.
      action->trigger();
      commands.push_back(item.command);
    }
    // Comparing whole lists also catches an item that sends its command twice or sends that of a
    // neighbour.
    QCOMPARE(window.commands, commands);
  }

  // Every accelerator of the table, keys 1 to 7 on the main row and the keypad among them.
  void theAcceleratorsSendTheirCommands() {
    RecordingWindow& window = start(false);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    std::vector<int> expected;
    for (const core::KeyBinding& binding : core::KEYS) {
      if (binding.set != core::KeySet::accelerator) continue;
      const QKeyCombination key = qt_key(binding);
      QVERIFY2(key.key() != Qt::Key_unknown, binding.key);
      QTest::keyClick(window.board(), key.key(), key.keyboardModifiers());
      expected.push_back(binding.command);
    }
    QCOMPARE(expected.size(), std::size_t{26});
    QCOMPARE(window.commands, expected);
  }

  // The strip comes between the toolbar and the board; the board keeps its size and place in
  // the window's width, and a press still drops into the column under it.
  void showAnalysisGrowsTheWindowByTheStrip() {
    RecordingWindow& window = start(true);
    // A finder that reports no column keeps the real search out and leaves the marks as they are
    // when the strip appears.
    window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                        const core::ColumnReport&) {};
    const QSize window_size = window.size();
    const QSize board_size = window.board()->size();
    QVERIFY(window.strip()->isHidden());
    window.run_command(CMD_SHOW_ANALYSIS);
    // The window's new size arrives through the event loop, so it is awaited and not read at once.
    QTRY_COMPARE(window.height(), window_size.height() + core::STRIP_HEIGHT);
    QVERIFY(window.menu_action(CMD_SHOW_ANALYSIS)->isChecked());
    QVERIFY(window.strip()->isVisible());
    QCOMPARE(window.board()->size(), board_size);
    QCOMPARE(window.width(), window_size.width());
    // The strip's lower left corner in window coordinates. The board's upper left corner must be
    // the same point, so the two touch and share their left edge.
    const QPoint strip_foot = window.strip()->mapTo(&window, QPoint(0, core::STRIP_HEIGHT));
    QCOMPARE(window.board()->mapTo(&window, QPoint(0, 0)), strip_foot);
    QCOMPARE(window.strip()->marks(), core::undecided_marks(core::BoardGrid{}));
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_COMPARE(window.size(), window_size);
    QCOMPARE(window.board()->size(), board_size);
    // Hiding the strip also empties its marks, so no result of an old position is left for the
    // next time it is shown.
    QCOMPARE(window.strip()->marks(), core::ColumnMarks{});
  }

  // On a screen too low for the grown window, the window stays inside the screen's free area
  // and the board gives up the rest of the strip's height; hiding the strip gives it back.
  void showAnalysisKeepsATallWindowOnTheScreen() {
    RecordingWindow& window = start(true);
    window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                        const core::ColumnReport&) {};
    const QRect area = window.screen()->availableGeometry();
    window.move(area.left(), area.top() + 10);
    window.resize(window.width(), area.height() - 20);
    // Only the height matters here: the width follows it past the screen's.
    const auto within = [&] {
      const QRect frame = window.frameGeometry();
      return frame.top() >= area.top() && frame.bottom() <= area.bottom();
    };
    QTRY_VERIFY(within());
    const int room = area.height() - window.frameGeometry().height();
    QVERIFY(room < core::STRIP_HEIGHT);
    const QSize window_size = window.size();
    const int board_height = window.board()->height();
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isVisible());
    QTRY_COMPARE(window.frameGeometry().height(), area.height());
    QVERIFY(within());
    // The board is wide here: the strip is as high as the rule gives its area.
    const int strip = window.strip()->height();
    QCOMPARE(strip,
             core::strip_height_in_area(window.strip()->width(), strip + window.board()->height()));
    QCOMPARE(window.board()->height(), board_height - strip + room);
    const QWidget* status = window.statusBar();
    QVERIFY(window.board()->mapTo(&window, QPoint(0, window.board()->height())).y() <=
            status->mapTo(&window, QPoint(0, 0)).y());
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_COMPARE(window.size(), window_size);
    QCOMPARE(window.board()->height(), board_height);
  }

  // A tall window has a wide board: the strip comes taller than over narrow columns, its marks'
  // text larger, and the board's cells stay as they were while it comes and goes.
  void aWideBoardHasATallerStripWithLargerText() {
    RecordingWindow& window = start(true);
    window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                        const core::ColumnReport&) {};
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isVisible());
    QCOMPARE(window.strip()->height(), core::STRIP_HEIGHT);
    const QSize start_size = window.size();
    const int narrow_text = undecided_text_height(window);
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isHidden());

    // Room left on the screen for the largest strip.
    const QRect area = window.screen()->availableGeometry();
    window.move(area.left(), area.top());
    window.resize(window.width(), area.height() - (core::STRIP_MARK_LARGEST + 40));
    QTRY_VERIFY(window.board()->width() > window.width() / 2);
    QTest::qWait(50);
    const QSize window_size = window.size();
    const QSize board_size = window.board()->size();
    const int board_width = core::board_rect(board_size.width(), board_size.height()).width;
    const int strip = core::strip_height(board_width);
    QVERIFY2(strip > core::STRIP_HEIGHT, qPrintable(QString::number(board_width)));

    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_COMPARE(window.height(), window_size.height() + strip);
    QTRY_COMPARE(window.strip()->height(), strip);
    QTRY_COMPARE(window.board()->size(), board_size);
    QCOMPARE(window.width(), window_size.width());
    QVERIFY(undecided_text_height(window) > narrow_text);
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_COMPARE(window.size(), window_size);
    QCOMPARE(window.board()->size(), board_size);

    // Made small again with the strip shown, the strip is laid out again for the narrow board.
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isVisible());
    window.resize(start_size);
    QTRY_COMPARE(window.strip()->height(), core::STRIP_HEIGHT);
    QCOMPARE(undecided_text_height(window), narrow_text);
  }

  // A strip shown over a narrow board grows with the window made tall since; hidden, it gives
  // back the height it has now, so the board keeps its size.
  void hidingAStripThatGrewGivesBackItsHeight() {
    RecordingWindow& window = start(true);
    window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                        const core::ColumnReport&) {};
    const QRect area = window.screen()->availableGeometry();
    window.move(area.left(), area.top());
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isVisible());
    QTRY_COMPARE(window.strip()->height(), core::STRIP_HEIGHT);

    window.resize(window.width(), area.height() - 40);
    QTRY_VERIFY(window.strip()->height() > core::STRIP_HEIGHT);
    QTest::qWait(50);
    const int strip = window.strip()->height();
    const QSize window_size = window.size();
    const QSize board_size = window.board()->size();
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isHidden());
    QTRY_COMPARE(window.height(), window_size.height() - strip);
    QTRY_COMPARE(window.board()->size(), board_size);
    QCOMPARE(window.width(), window_size.width());
  }

  // However small the window is made with the strip shown, the strip, the whole board and the
  // status bar stay in it.
  void theLeastWindowWithTheStripHoldsTheBoardAndTheStatusBar() {
    RecordingWindow& window = start(true);
    window.state().analysis.finder = [](const core::AnalysisRequest&, const std::atomic<int>&,
                                        const core::ColumnReport&) {};
    window.run_command(CMD_SHOW_ANALYSIS);
    QTRY_VERIFY(window.strip()->isVisible());
    // Far below what the contents need; the layout's minimum has to hold the window at a larger
    // size.
    window.resize(100, 60);
    QCoreApplication::processEvents();
    QCOMPARE(window.strip()->height(), core::STRIP_HEIGHT);
    QVERIFY(window.board()->height() >= BOARD_MIN_HEIGHT);
    QVERIFY(window.board()->width() >= BOARD_MIN_WIDTH);
    const QWidget* status = window.statusBar();
    // The status bar has to end exactly at the window's lower edge; a larger value would mean that
    // it is cut off.
    QCOMPARE(status->mapTo(&window, QPoint(0, status->height())).y(), window.height());
    QVERIFY(window.board()->mapTo(&window, QPoint(0, window.board()->height())).y() <=
            status->mapTo(&window, QPoint(0, 0)).y());
  }

  // Review Game: the panel goes below a narrow window, which grows by its height, and beside a
  // wide one, which grows by its width as far as the screen allows; the board keeps its size,
  // and hiding the panel gives the window its size back.
  void reviewGameGrowsTheWindowByThePanel_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("below");
    // A height alone asked for: the width follows it, in the board's proportions.
    QTest::newRow("below a narrow window") << QSize(-1, 300) << true;
    QTest::newRow("beside a wide window") << QSize(620, 400) << false;
  }
  void reviewGameGrowsTheWindowByThePanel() {
    QFETCH(QSize, asked);
    QFETCH(bool, below);
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    const QRect area = window.screen()->availableGeometry();
    window.move(area.topLeft());
    window.resize(asked.width() < 0 ? window.width() : asked.width(), asked.height());
    QTRY_COMPARE(window.height(), asked.height());
    QCoreApplication::processEvents();
    const QSize window_size = window.size();
    const QSize board_size = board_picture(window);
    ReviewPanel* panel = window.review_panel();
    QVERIFY(panel->isHidden());
    window.run_command(CMD_REVIEW_GAME);
    QVERIFY(window.menu_action(CMD_REVIEW_GAME)->isChecked());
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->below(), below);
    const QSize growth =
        below ? QSize(0, core::REVIEW_PANEL_HEIGHT) : QSize(core::REVIEW_PANEL_WIDTH, 0);
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize grown = (window_size + growth).boundedTo(area.size() - frame);
    QTRY_COMPARE(window.size(), grown);
    QVERIFY(area.contains(window.frameGeometry()));
    QTRY_COMPARE(board_picture(window), board_size);
    QTRY_VERIFY(panel_after_board(window, below));
    QCOMPARE(below ? panel->height() : panel->width(),
             below ? core::REVIEW_PANEL_HEIGHT : core::REVIEW_PANEL_WIDTH);
    window.run_command(CMD_REVIEW_GAME);
    QTRY_COMPARE(window.size(), window_size);
    QVERIFY(panel->isHidden());
    QTRY_COMPARE(board_picture(window), board_size);
  }

  // The panel follows the window's shape at once: below once the window turns portrait, beside
  // again once it is wide.
  void thePanelMovesWithTheWindowsShape() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    window.resize(620, 400);
    window.run_command(CMD_REVIEW_GAME);
    ReviewPanel* panel = window.review_panel();
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(!panel->below());
    for (const QSize size : {QSize(500, 560), QSize(760, 480)}) {
      window.resize(size);
      QTRY_COMPARE(window.size(), size);
      const bool below = size.width() < size.height();
      QCOMPARE(panel->below(), below);
      QTRY_VERIFY(panel_after_board(window, below));
      QVERIFY(window.board()->height() >= BOARD_MIN_HEIGHT);
    }
  }

  // A panel that came below a narrow window and stands beside it once the window is made wide
  // gives back its room beside the board when it goes: the board keeps its size.
  void hidingAPanelThatMovedGivesBackItsRoomWhereItStands() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    const QRect area = window.screen()->availableGeometry();
    window.move(area.topLeft());
    window.resize(window.width(), 300);
    QTRY_COMPARE(window.height(), 300);
    window.run_command(CMD_REVIEW_GAME);
    ReviewPanel* panel = window.review_panel();
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(panel->below());
    window.resize(900, 560);
    QTRY_COMPARE(window.size(), QSize(900, 560));
    QTRY_VERIFY(!panel->below());
    QTRY_VERIFY(panel_after_board(window, false));
    QTest::qWait(50);
    const QSize board_size = board_picture(window);
    window.run_command(CMD_REVIEW_GAME);
    QTRY_VERIFY(panel->isHidden());
    QTRY_COMPARE(window.size(), QSize(900 - core::REVIEW_PANEL_WIDTH, 560));
    QTRY_COMPARE(board_picture(window), board_size);
  }

  // A maximised window stays maximised at its size, and the board makes room for the panel at
  // once; hidden again, the board takes its room back.
  void aMaximisedWindowKeepsItsSizeWithThePanel() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTest::qWait(50);
    const QSize size = window.size();
    const int full_width = window.centralWidget()->width();
    ReviewPanel* panel = window.review_panel();
    for (const bool shown : {true, false}) {
      window.run_command(CMD_REVIEW_GAME);
      QTRY_COMPARE(panel->isVisible(), shown);
      QTRY_COMPARE(window.board()->width(), full_width - (shown ? core::REVIEW_PANEL_WIDTH : 0));
      QCOMPARE(window.size(), size);
      QVERIFY(window.isMaximized());
    }
  }

  // Review Game stored on: the window opens with the panel in its start size, on the screen;
  // hiding the panel gives its room back, the board keeping its size.
  void aStoredReviewOpensWithThePanel() {
    write_file(data_->filePath("vx.ini"), "1 1 0 0 1");
    RecordingWindow& window = start(true);
    ReviewPanel* panel = window.review_panel();
    QVERIFY(panel->isVisible());
    QVERIFY(window.menu_action(CMD_REVIEW_GAME)->isChecked());
    QCOMPARE(panel->below(), core::review_panel_below(window.width(), window.height()));
    QVERIFY(window.screen()->availableGeometry().size().expandedTo(window.size()) ==
            window.screen()->availableGeometry().size());
    QVERIFY(window.board()->height() >= BOARD_MIN_HEIGHT);
    const QSize board_size = board_picture(window);
    const QSize window_size = window.size();
    window.run_command(CMD_REVIEW_GAME);
    QTRY_VERIFY(panel->isHidden());
    QTRY_COMPARE(window.size(),
                 window_size - (panel->below() ? QSize(0, core::REVIEW_PANEL_HEIGHT)
                                               : QSize(core::REVIEW_PANEL_WIDTH, 0)));
    QTRY_COMPARE(board_picture(window), board_size);
  }

  // The rows, the summaries, the turning point and the graph's bars and marks of a loaded game,
  // reviewed on the analysis worker with the program's book, against brantic-cli's review.
  void theReviewMatchesTheCommandLineReview() {
    if (!QFileInfo::exists(BRANTIC_TEST_BOOK)) QSKIP("no opening book in resources/book");
    const std::vector<CliRow> expected = cli_review(REVIEWED_GAME);
    QCOMPARE(static_cast<int>(expected.size()), REVIEWED_MOVES);
    const QString game = data_->filePath("reviewed.vx");
    write_file(game, game_file_text(REVIEWED_GAME));
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_->path().toStdString(), "", BRANTIC_TEST_BOOK}, true);
    window_->load_at_start(game.toStdString());
    window_->show();
    RecordingWindow& window = *window_;
    QTRY_COMPARE(window.state().record.count, REVIEWED_MOVES);
    window.run_command(CMD_REVIEW_GAME);
    ReviewPanel* panel = window.review_panel();
    const auto all_known = [panel] {
      ReviewList* list = panel->list();
      if (list->count() != REVIEWED_MOVES) return false;
      for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().endsWith("waiting...")) return false;
      }
      return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(all_known(), 120000);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel->list());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QString("Moves of the game"));
    for (const CliRow& row : expected) {
      const QString colour = row.number % 2 ? "Yellow" : "Red";
      const QString line = QString("%1  %2  %3  %4 %5  %6")
                               .arg(row.number)
                               .arg(colour)
                               .arg(row.column)
                               .arg(verdict_symbol(row.verdict), row.verdict, row.played);
      QCOMPARE(panel->list()->item(row.number - 1)->text(), line);
      // As a screen reader reads the row.
      const QString spoken = list->child(row.number - 1)->text(QAccessible::Name);
      const QString said = QString("move %1, %2, column %3: %4, %5; best column ")
                               .arg(row.number)
                               .arg(colour.toLower())
                               .arg(row.column)
                               .arg(row.verdict, row.played);
      QVERIFY2(spoken.startsWith(said) && spoken.endsWith(", " + row.best), qPrintable(spoken));
    }
    QCOMPARE(panel->yellow_summary()->text(), summary_from(expected, 1, "Yellow"));
    QCOMPARE(panel->red_summary()->text(), summary_from(expected, 0, "Red"));
    const auto turn = std::find_if(expected.begin(), expected.end(), [](const CliRow& row) {
      return row.verdict == "mistake" || row.verdict == "blunder";
    });
    QVERIFY(turn != expected.end());
    const QString turning_point = panel->turning_point()->text();
    QVERIFY2(turning_point.startsWith(QString("Move %1: column %2 gave up the %3; column ")
                                          .arg(turn->number)
                                          .arg(turn->column)
                                          .arg(turn->best.section(' ', 0, 0))) &&
                 turning_point.endsWith(" kept it (" + turn->best + ")."),
             qPrintable(turning_point));
    // The graph as drawn: a yellow bar above the middle line where yellow wins after the move,
    // a red one below where red wins, none for a draw; a mistake's or blunder's symbol in its
    // colour in the move's place, and no such symbol elsewhere.
    const QImage graph = panel->graph()->grab().toImage();
    const int middle = core::REVIEW_GRAPH_HEIGHT / 2;
    for (const CliRow& row : expected) {
      const int left = (row.number - 1) * graph.width() / REVIEWED_MOVES;
      const int right = row.number * graph.width() / REVIEWED_MOVES;
      const int x = (left + right) / 2;
      const bool mover_wins = row.played.startsWith("win");
      const bool yellow_wins = mover_wins == (row.number % 2 == 1);
      const bool draw = row.played == "draw";
      const QString where = QString("move %1").arg(row.number);
      QVERIFY2(
          near(graph.pixelColor(x, middle - 1), core::REVIEW_YELLOW_BAR) == (!draw && yellow_wins),
          qPrintable(where));
      QVERIFY2(near(graph.pixelColor(x, middle), core::REVIEW_RED_BAR) == (!draw && !yellow_wins),
               qPrintable(where));
      bool marked = false;
      for (int y = 0; y < graph.height(); ++y) {
        for (int mark_x = left; mark_x < right; ++mark_x) {
          const QColor seen = graph.pixelColor(mark_x, y);
          marked = marked || near(seen, core::verdict_mark(solver::Verdict::mistake).colour) ||
                   near(seen, core::verdict_mark(solver::Verdict::blunder).colour);
        }
      }
      QVERIFY2(marked == (row.verdict == "mistake" || row.verdict == "blunder"), qPrintable(where));
    }
  }

  // The row of the position shown stays in view as the window changes size and the panel moves
  // from below the board to beside it.
  void theShownRowStaysInViewAsTheWindowChanges() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    const QString game = data_->filePath("shown.vx");
    write_file(game, game_file_text(REVIEWED_GAME));
    window.load_at_start(game.toStdString());
    QTRY_COMPARE(window.state().record.count, REVIEWED_MOVES);
    window.resize(window.width(), 300);
    QTRY_COMPARE(window.height(), 300);
    window.run_command(CMD_REVIEW_GAME);
    ReviewPanel* panel = window.review_panel();
    ReviewList* list = panel->list();
    QTRY_COMPARE(list->count(), REVIEWED_MOVES);
    QVERIFY(panel->below());
    window.run_command(CMD_END);
    QTRY_COMPARE(list->currentRow(), REVIEWED_MOVES - 1);
    const auto shown_row_in_view = [list] {
      return list->viewport()->rect().contains(list->visualItemRect(list->currentItem()));
    };
    QTRY_VERIFY(shown_row_in_view());
    // Sizes the window takes as asked, the panel beside, then below again.
    for (const QSize size : {QSize(900, 560), QSize(960, 600), QSize(500, 700)}) {
      window.resize(size);
      QTRY_COMPARE(window.size(), size);
      QTRY_VERIFY2(shown_row_in_view(),
                   qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())));
    }
  }

  // Rows wait while their values are being computed; a click on a row or on a bar, and Up,
  // Down, Page Up, Page Down, Home and End in the list step the board there, the row of the
  // position shown current and in view. The game's own keys still work from the list.
  void choosingARowStepsTheBoard() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    const QString game = data_->filePath("stepped.vx");
    write_file(game, game_file_text(REVIEWED_GAME));
    window.load_at_start(game.toStdString());
    QTRY_COMPARE(window.state().record.count, REVIEWED_MOVES);
    window.run_command(CMD_REVIEW_GAME);
    ReviewPanel* panel = window.review_panel();
    ReviewList* list = panel->list();
    QTRY_COMPARE(list->count(), REVIEWED_MOVES);
    QCOMPARE(list->item(0)->text(), QString("1  Yellow  2  waiting..."));
    QCOMPARE(list->item(1)->data(Qt::AccessibleTextRole).toString(),
             QString("move 2, red, column 3: waiting"));
    QCOMPARE(list->currentRow(), -1);
    const auto shows = [&](int moves) { return shows_reviewed_moves(window, *list, moves); };
    // The focus alone chooses no row: the board stays at the start, and Down goes to move 1.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QTest::qWait(50);
    QVERIFY(shows(0));
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_VERIFY(shows(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    QTRY_VERIFY(shows(5));
    // Forward still goes on from there.
    window.run_command(CMD_FORWARD);
    QTRY_VERIFY(shows(6));
    ReviewGraph* graph = panel->graph();
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->bar_rect(2).center().x(), 5));
    QTRY_VERIFY(shows(3));
    QTRY_VERIFY(list->hasFocus());
    const std::vector<std::pair<Qt::Key, int>> steps = {{Qt::Key_Down, 4},
                                                        {Qt::Key_End, REVIEWED_MOVES},
                                                        {Qt::Key_Up, REVIEWED_MOVES - 1},
                                                        {Qt::Key_Home, 1},
                                                        {Qt::Key_PageUp, 1}};
    for (const auto& [key, moves] : steps) {
      QTest::keyClick(list, key);
      QTRY_VERIFY2(shows(moves), qPrintable(QKeySequence(key).toString()));
    }
    QTest::keyClick(list, Qt::Key_PageDown);
    QTRY_VERIFY(window.state().record.current > 2 && shows(window.state().record.current));
    window.commands.clear();
    QTest::keyClick(list, Qt::Key_Left);
    QTest::keyClick(list, Qt::Key_R);
    QCOMPARE(window.commands, (std::vector<int>{CMD_BACK, CMD_REVIEW_GAME}));
    QTRY_VERIFY(panel->isHidden());
  }

  // The board and the review list are the window's stops for Tab and Shift+Tab: Tab takes the
  // keyboard into the list, whose keys step the board, and out again to the board, where Home is
  // To the Start once more; a click on the board takes the keyboard back too.
  void tabMovesTheKeyboardIntoTheListAndOut() {
    RecordingWindow& window = start(true);
    leave_values_unknown(window);
    const QString game = data_->filePath("tabbed.vx");
    write_file(game, game_file_text(REVIEWED_GAME));
    window.load_at_start(game.toStdString());
    QTRY_COMPARE(window.state().record.count, REVIEWED_MOVES);
    window.run_command(CMD_REVIEW_GAME);
    ReviewList* list = window.review_panel()->list();
    QTRY_COMPARE(list->count(), REVIEWED_MOVES);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.board()->hasFocus());
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto shows = [&](int moves) { return shows_reviewed_moves(window, *list, moves); };
    // Each time in, with the board at the start, the list's first key goes to the first move.
    const std::vector<std::pair<Qt::Key, int>> list_keys = {
        {Qt::Key_Down, 1}, {Qt::Key_End, REVIEWED_MOVES}, {Qt::Key_Up, REVIEWED_MOVES - 1}};
    for (const Qt::Key way : {Qt::Key_Tab, Qt::Key_Backtab}) {
      press(way);
      QTRY_VERIFY(list->hasFocus());
      for (const auto& [key, moves] : list_keys) {
        press(key);
        QTRY_VERIFY2(shows(moves), qPrintable(QKeySequence(key).toString()));
      }
      press(way);
      QTRY_VERIFY(window.board()->hasFocus());
      press(Qt::Key_Home);
      QTRY_VERIFY(shows(0));
    }
    // The click drops a stone, and the engine answers at once.
    window.state().move_finder = [](const core::EngineRequest&, StatusText&,
                                    const std::atomic<int>&) { return 0; };
    press(Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QTest::mouseClick(window.board(), Qt::LeftButton, {}, window.board()->rect().center());
    QTRY_VERIFY(window.board()->hasFocus());
  }

  void toolbarHasTheTablesEntriesWithTheirCommandsAndTooltips() {
    RecordingWindow& window = start(false);
    const QList<QAction*> entries = window.findChild<QToolBar*>()->actions();
    QCOMPARE(entries.size(), qsizetype{core::TOOLBAR.size()});
    std::vector<int> expected;
    for (std::size_t i = 0; i < core::TOOLBAR.size(); ++i) {
      const core::ToolbarButton& button = core::TOOLBAR[i];
      // Command 0 marks a separator in the table. It has no tooltip, icon or command to check.
      QCOMPARE(entries[i]->isSeparator(), button.command == 0);
      if (button.command == 0) continue;
      QCOMPARE(entries[i]->toolTip(), QString(button.tooltip));
      QVERIFY(!entries[i]->icon().isNull());
      entries[i]->trigger();
      expected.push_back(button.command);
    }
    QCOMPARE(window.commands, expected);
  }

  void twoPlayerModeChangesTheButtonImageAndTheCheckMark() {
    RecordingWindow& window = start(true);
    QAction* button = window.toolbar_action(CMD_TWO_PLAYERS);
    // Kept as a QImage because images can be compared pixel by pixel. The same size is asked for
    // each time, so only the picture can differ.
    const QImage one = button->icon().pixmap(16).toImage();
    window.menu_action(CMD_TWO_PLAYERS)->trigger();
    QVERIFY(window.state().two_players);
    QVERIFY(window.menu_action(CMD_TWO_PLAYERS)->isChecked());
    QVERIFY(button->icon().pixmap(16).toImage() != one);
    window.menu_action(CMD_TWO_PLAYERS)->trigger();
    QVERIFY(!window.menu_action(CMD_TWO_PLAYERS)->isChecked());
    // Switching back has to restore the first image exactly, not merely change it again.
    QCOMPARE(button->icon().pixmap(16).toImage(), one);
  }

  void aPressDropsAStoneInItsColumnAndTheEngineRepliesOnTheWindowThread() {
    RecordingWindow& window = start(true);
    // Atomic because the worker thread writes it and the window thread reads it.
    std::atomic<bool> searched_off_window_thread = false;
    const std::thread::id window_thread = std::this_thread::get_id();
    window.state().move_finder = [&](const core::EngineRequest&, StatusText&,
                                     const std::atomic<int>&) {
      searched_off_window_thread = std::this_thread::get_id() != window_thread;
      // Column 0 is away from the pressed column 4, so the two stones cannot be confused.
      return 0;
    };
    QVERIFY(window.board()->images_loaded());
    const core::BoardRect board =
        core::board_rect(window.board()->width(), window.board()->height());
    const int cell = board.width / 7;
    // Aims at the middle of column 4. On a board 343 wide at x = 0 a cell is 49, so the press is
    // at 4 * 49 + 24 = 220, inside the column's range of 196 to 244.
    QTest::mouseClick(window.board(), Qt::LeftButton, {},
                      QPoint(board.x + 4 * cell + cell / 2, board.height / 2));
    // Cells run column by column, six to each, so 4 * 6 is the lowest cell of column 4. The stone
    // is there as soon as the click returns; only the reply needs waiting for.
    QCOMPARE(window.state().grid.cells[4 * 6], 1);
    QTRY_COMPARE(window.results, 1);
    QVERIFY(searched_off_window_thread);
    QVERIFY(window.result_on_window_thread);
    // The engine's stone is stored as -1, the player's as 1. The result is counted just before it
    // is applied, but within one event, so the stone is in place once the wait ends.
    QCOMPARE(window.state().grid.cells[0], -1);
  }

  void aPressLeftOfTheBoardDropsNothing() {
    RecordingWindow& window = start(true);
    window.resize(window.width() + 200, window.height());
    QCoreApplication::processEvents();
    const core::BoardRect board =
        core::board_rect(window.board()->width(), window.board()->height());
    // The window ties its width to its height and may undo the widening. There is then no margin
    // to press in.
    if (board.x == 0) QSKIP("the window could not be made wider than the board");
    QTest::mouseClick(window.board(), Qt::LeftButton, {}, QPoint(board.x / 2, 50));
    QCOMPARE(window.state().grid.heights, (std::array<int, COLUMNS>{}));
  }

  void theWidthFollowsTheHeight() {
    RecordingWindow& window = start(true);
    const int board_height = window.board()->height() - 60;
    // The old width is passed on purpose: any change of width has to come from the window itself.
    window.resize(window.width(), window.height() - 60);
    QCoreApplication::processEvents();
    QCOMPARE(window.board()->height(), board_height);
    QCOMPARE(window.board()->width(), core::board_width_for_height(board_height));
  }

  void aWidthChosenWithTheHeightStands() {
    RecordingWindow& window = start(true);
    const QSize chosen(window.width() + 150, window.height() + 90);
    window.resize(chosen);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), chosen);
  }

  void statusRelayCopiesOnlyAChangedLine() {
    RecordingWindow& window = start(true);
    status_publish(window.state().status, "Game saved!");
    QTRY_COMPARE(window.status_label()->text(), QString("Game saved!"));
    // Blanked directly, the bar stays blank while the line is the same.
    window.status_label()->clear();
    status_publish(window.state().status, "Game saved!");
    // Three periods give the relay time to look again; if it copied unconditionally, the text
    // would be back by now.
    QTest::qWait(3 * core::STATUS_RELAY_PERIOD.count());
    QCOMPARE(window.status_label()->text(), QString());
    // A different line has to get through, which shows that the relay was still running during the
    // blank spell.
    status_publish(window.state().status, "Game loaded, use the arrow keys to move through it.");
    QTRY_COMPARE(window.status_label()->text(),
                 QString("Game loaded, use the arrow keys to move through it."));
  }

  void aDroppedGameFileIsLoaded() {
    RecordingWindow& window = start(true);
    const QString game = data_->filePath("dropped.vx");
    // Columns 3, 3 and 4, with -1 as the end mark, which is why the count is 3.
    write_file(game, "3 3 4 -1 ");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(game)});
    const QPoint middle = window.rect().center();
    // A drop is preceded by an enter event, and the window has to accept that one too. Both events
    // only point to the data, which must outlive them.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());
    // Loaded once the drop has been answered.
    QTRY_COMPARE(window.state().record.count, 3);
    QCOMPARE(window.state().record.moves[2], 4);
    // The game is loaded at its beginning, with no move on the board yet.
    QCOMPARE(window.state().record.current, 0);
  }

  void aDropWithoutALocalFileIsRefused() {
    RecordingWindow& window = start(true);
    QMimeData data;
    data.setUrls({QUrl("https://example.org/game.vx")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Starts out refused, so that an acceptance could only come from the window.
    enter.setAccepted(false);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(!enter.isAccepted());
  }

  void aGameGivenAtStartIsLoadedAfterTheStartUpCommands() {
    const QString game = data_->filePath("start.vx");
    write_file(game, "2 5 2 -1 ");
    // start() would already have run the events; here the start-up commands must still be waiting
    // when the load is asked for.
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_->path().toStdString(), "", ""}, true);
    // The new game among the start-up commands would wipe the record if the load ran before it.
    window_->load_at_start(game.toStdString());
    QCoreApplication::processEvents();
    QCOMPARE(window_->state().record.count, 3);
    QCOMPARE(window_->state().record.moves[1], 5);
    window_->run_command(CMD_FORWARD);
    // The first move, column 2, now lies in that column's lowest cell, 2 * 6 = 12.
    QCOMPARE(window_->state().grid.cells[2 * 6], 1);
  }

  void closingWritesTheSettingsInTheDataFolder() {
    RecordingWindow& window = start(true);
    window.menu_action(CMD_EXPERT)->trigger();
    window.close();
    // The folder held no settings file, so only the chosen level differs from what the window
    // starts with.
    QCOMPARE(read_file(data_->filePath("vx.ini")), std::string("2 1 0"));
    // Closing the last window makes Qt ask the application to quit, and the tests after this one
    // share that application.
    clear_application_exit();
  }

  void aMissingHelpPageGivesTheWindowsMessage() {
    RecordingWindow& window = start(true);
    QString title, text;
    // Has to be set up before the command: the message box is modal, so trigger() returns only
    // after the key click has closed it.
    when_modal([&](QWidget* box) {
      title = box->windowTitle();
      text = box->findChild<QLabel*>("qt_msgbox_label")->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    window.menu_action(CMD_HELP)->trigger();
    QCOMPARE(title, QString("Error !"));
    QCOMPARE(text,
             QString("Brantic could not open\nthe file help.htm\nError code 2: File not found"));
  }

  void theGeneratedIconIsAReadablePngWithTransparentCorners() {
    const QImage icon(":/images/brantic-32.png");
    // An image that fails to load has size 0 x 0, so this also proves that the file was found and
    // decoded.
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
  }

  // Holes with a light inside of radius 22, centred 24 + 47 k pixels down the background's
  // area of 300; the bottom one's inside is whole on the board.
  void theBackgroundsHolesMeetTheStonesRows_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("least") << BOARD_MIN_HEIGHT;
    QTest::newRow("old start") << BOARD_START_HEIGHT;
    QTest::newRow("large") << 900;
  }
  void theBackgroundsHolesMeetTheStonesRows() {
    QFETCH(int, height);
    // Four times as wide as high, so the height alone limits the board.
    const core::BoardRect board = core::board_rect(4 * height, height);
    const double scale = core::background_rect(board).height / 300.0;
    const double step = board.height / 6;
    for (int row = 0; row < 6; ++row) {
      const double hole = (24 + 47 * row) * scale;
      // A stone's centre lies half a cell into its row. At height 900 a cell is 150 and the last
      // row's centre is at 825, so that hole has to come out between 823 and 827.
      QVERIFY2(std::abs(hole - (row + 0.5) * step) <= 2, qPrintable(QString::number(row)));
    }
    // The bottom hole's inside ends at 24 + 235 + 22 = 281 of the background's 300.
    QVERIFY((24 + 47 * 5 + 22) * scale <= board.height);
  }

  void boardAreaKeepsSevenBySix_data() {
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("board");
    QTest::newRow("start size") << QSize(343, 294) << QRect(0, 0, 343, 294);
    // The cell is the smaller of width / 7 and height / 6, here 49. The spare 157 pixels are
    // halved and rounded down to 78.
    QTest::newRow("too wide") << QSize(500, 294) << QRect(78, 0, 343, 294);
    QTest::newRow("too high") << QSize(343, 400) << QRect(0, 53, 343, 294);
    // 401 / 7 gives 57 and 517 / 6 gives 86, so the cell is 57 and the board 399 x 342. The
    // margins, 2 and 175, halve to 1 and 87.
    QTest::newRow("odd") << QSize(401, 517) << QRect(1, 87, 399, 342);
    QTest::newRow("empty") << QSize(0, 0) << QRect(0, 0, 0, 0);
  }
  void boardAreaKeepsSevenBySix() {
    QFETCH(QSize, widget);
    QFETCH(QRect, board);
    const core::BoardRect r = core::board_rect(widget.width(), widget.height());
    QCOMPARE(QRect(r.x, r.y, r.width, r.height), board);
  }
};

// Checks where the program looks for its data and shared files, using a changed environment and
// scratch folders in place of the real ones.
class ProgramPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void dataFolderFollowsTheBaseDirectoryRules_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XDG_DATA_HOME")
        << QByteArray("/x/data") << QByteArray("/home/p") << "/x/data/brantic";
    // A null QByteArray stands for a variable that is not set at all.
    QTest::newRow("unset") << QByteArray() << QByteArray("/home/p")
                           << "/home/p/.local/share/brantic";
    QTest::newRow("relative is ignored")
        << QByteArray("data") << QByteArray("/home/p") << "/home/p/.local/share/brantic";
    // With neither variable there is no place to derive, and the answer is an empty name, which
    // make_folder refuses.
    QTest::newRow("no home") << QByteArray() << QByteArray() << "";
  }
  void dataFolderFollowsTheBaseDirectoryRules() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);
    const QByteArray saved_xdg = qgetenv("XDG_DATA_HOME"), saved_home = qgetenv("HOME");
    xdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdg);
    home.isNull() ? qunsetenv("HOME") : qputenv("HOME", home);
    const std::string found = data_folder_from_environment();
    qputenv("XDG_DATA_HOME", saved_xdg);
    qputenv("HOME", saved_home);
    // Compared only after the variables are put back: a failing QCOMPARE leaves the function at
    // once and would skip that.
    QCOMPARE(QString::fromStdString(found), folder);
  }

  void theDataFolderIsMadeWithItsParents() {
    QTemporaryDir root;
    const std::string folder = root.filePath("a/b/brantic").toStdString();
    QVERIFY(make_folder(folder));
    QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
    // A folder that already exists counts as success, so the call can be repeated at each start.
    QVERIFY(make_folder(folder));
    QVERIFY(!make_folder(""));
    write_file(root.filePath("file"), "x");
    // A plain file in the path cannot become a parent folder, so the failure has to be reported.
    QVERIFY(!make_folder(root.filePath("file/brantic").toStdString()));
  }

  void sharedFilesAreBesideTheProgramOrInShare() {
    QTemporaryDir root;
    // The bmp folder beside the program is what selects the program's own folder. usr/bin has
    // none, so the answer there is the share folder next to bin, though the test never creates it.
    QDir(root.path()).mkpath("build/bmp");
    QDir(root.path()).mkpath("usr/bin");
    QCOMPARE(QString::fromStdString(shared_files_folder(root.filePath("build").toStdString())),
             root.filePath("build"));
    QCOMPARE(QString::fromStdString(shared_files_folder(root.filePath("usr/bin").toStdString())),
             root.filePath("usr/share/brantic"));
  }

  void helpTextNamesEveryFolder() {
    const QString text = QString::fromStdString(usage_text("/d/brantic", "/usr/share/brantic"));
    QVERIFY(text.contains("/d/brantic"));
    QVERIFY(text.contains("/usr/share/brantic/bmp"));
    QVERIFY(text.contains("vx.ini"));
  }
};

}  // namespace brantic::qt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  brantic::qt::MainWindowTest window_test;
  brantic::qt::ProgramPathsTest paths_test;
  // The single | runs both suites even if one fails, which || would not, and gives a nonzero exit
  // code if either does.
  return QTest::qExec(&window_test, argc, argv) | QTest::qExec(&paths_test, argc, argv);
}

#include "main_window_test.moc"
