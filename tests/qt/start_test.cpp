// How the native program starts: the window's size on screens of a few sizes, and what the
// command line asks for.
#include <QTest>
#include <sstream>

#include "frontend/board/window_fit.h"
#include "frontend/qt/board_widget.h"
#include "frontend/qt/command_line.h"
#include "frontend/qt/start_size.h"

namespace brantic::qt {

// Checks the decisions taken before and around the window's opening as plain functions, with
// sizes, spans and arguments going in and results coming out, so no window is needed. Each _data
// function fills the table that the test of the same name reads row by row, and the column names
// must match those fetched. The size tests trace how the board's shape, the status line and the
// screen limit each other. The command-line test follows the arguments through parsing and then
// through the answer given without a window.
class StartTest : public QObject {
  Q_OBJECT

 private slots:
  // Chrome: the menu bar, toolbar and status bar above and below a board that fills the width.
  void theStartSizeFitsTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("status_width");
    QTest::addColumn<QSize>("window");
    // Must equal the chrome passed to start_size below, since the expected heights include it.
    const QSize chrome(0, 80);
    // Half of 1080 is 540, and 540 * 7 / 6 = 630 is already wider than the status line's 500.
    QTest::newRow("1920 x 1080: board at half the height")
        << QSize(1920, 1080) << 500 << QSize(630, 540) + chrome;
    // Half of 768 gives a board only 448 wide, less than the 490 needed, so it grows to 490 x 420.
    QTest::newRow("1024 x 768: board widened for the status line")
        << QSize(1024, 768) << 490 << QSize(490, 420) + chrome;
    // A board 490 wide would need 420 + 80 = 500 pixels, more than the screen has. The height
    // stops at 352, and the window is wider than its board.
    QTest::newRow("640 x 480: the board as high as fits, the window as wide as the status line")
        << QSize(640, 480) << 490 << QSize(490, 352 + 80);
    // Here the width is the limit: 384 * 6 / 7 is 329 after rounding down, and the status line
    // does not get its 490.
    QTest::newRow("tall narrow 400 x 900: as wide as fits")
        << QSize(400, 900) << 490 << QSize(384, 329 + 80);
    QTest::newRow("tiny 200 x 200: the least board")
        << QSize(200, 200) << 490 << QSize(184, BOARD_MIN_HEIGHT + 80);
  }
  void theStartSizeFitsTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, status_width);
    QFETCH(QSize, window);
    QCOMPARE(start_size(screen, QSize(0, 80), status_width), window);
  }

  // The frame's vertical extent after the strip appears, on screens of a few heights.
  void theStripGrowsTheWindowWithinTheScreen_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("area_top");
    QTest::addColumn<int>("area_height");
    QTest::addColumn<int>("grown_top");
    QTest::addColumn<int>("grown_height");
    // The frame would end at 100 + 548 = 648, well inside 1024, so its top stays.
    QTest::newRow("room below: the whole strip") << 100 << 500 << 0 << 1024 << 100 << 548;
    // From 500 the grown frame would end at 1048, so it moves up by 24 to 476.
    QTest::newRow("room above: moved up") << 500 << 500 << 0 << 1024 << 476 << 548;
    // 1015 + 48 = 1063 does not fit even from the top, so the length is cut to 1024.
    QTest::newRow("1015 on 1024: as high as the screen") << 5 << 1015 << 0 << 1024 << 0 << 1024;
    // The area runs from 30 to 1024; the limit is its height of 994, and the frame starts at its
    // top, not at 0.
    QTest::newRow("under a top panel") << 40 << 960 << 30 << 994 << 30 << 994;
    // The limit never shrinks a window: one already too high keeps its 1100.
    QTest::newRow("taller than the screen: no growth") << 0 << 1100 << 0 << 1024 << 0 << 1100;
  }
  void theStripGrowsTheWindowWithinTheScreen() {
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, area_top);
    QFETCH(int, area_height);
    QFETCH(int, grown_top);
    QFETCH(int, grown_height);
    const core::Span grown = core::grown_span({top, height}, {area_top, area_height}, 48);
    QCOMPARE(grown.start, grown_top);
    QCOMPARE(grown.length, grown_height);
  }

  void commandLineOutcomes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");  // -1: the window opens
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("game");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "brantic " BRANTIC_VERSION "\n"
                               << ""
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "USAGE"
                            << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "USAGE"
                        << ""
                        << "";
    // A wrong call exits with 2 and puts both message and usage on the error stream, leaving
    // standard output empty.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "brantic: unknown option '--bogus'\nUSAGE"
                                    << "";
    // The request keeps neither file, so the game column stays empty.
    QTest::newRow("two game files") << QStringList{"a.vx", "b.vx"} << 2 << ""
                                    << "brantic: only one game file can be loaded\nUSAGE"
                                    << "";
    QTest::newRow("nothing") << QStringList{} << -1 << ""
                             << ""
                             << "";
    // The window's drop path loads it or refuses it with a message.
    QTest::newRow("missing file") << QStringList{"/nowhere/missing.vx"} << -1 << ""
                                  << ""
                                  << "/nowhere/missing.vx";
    QTest::newRow("good file") << QStringList{"game.vx"} << -1 << ""
                               << ""
                               << "game.vx";
    // After -- a leading dash no longer marks an option.
    QTest::newRow("a file after --") << QStringList{"--", "-odd.vx"} << -1 << ""
                                     << ""
                                     << "-odd.vx";
  }
  void commandLineOutcomes() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, game);
    std::vector<std::string> arguments;
    for (const QString& arg : args) arguments.push_back(arg.toStdString());
    const StartRequest request = read_command_line(arguments);
    std::ostringstream printed, errors;
    // The streams are passed in so that the output can be read back. "USAGE" stands in for the
    // real help text and shows where it is printed.
    const std::optional<int> answer = answer_without_window(request, "USAGE", printed, errors);
    // No answer means that the window should open; -1 stands for that because the answers expected
    // here are 0 and 2.
    QCOMPARE(answer.value_or(-1), status);
    QCOMPARE(QString::fromStdString(printed.str()), out);
    QCOMPARE(QString::fromStdString(errors.str()), err);
    QCOMPARE(QString::fromStdString(request.game), game);
  }
};

}  // namespace brantic::qt

QTEST_MAIN(brantic::qt::StartTest)
#include "start_test.moc"
