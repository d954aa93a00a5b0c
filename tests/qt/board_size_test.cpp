// The board drawn at any size of its widget, read back from the widget's picture: the board keeps
// its proportion, centred with dark grey around it, every hole lies under its cell and every
// stone in its hole.
#include <QApplication>
#include <QTest>

#include "frontend/board/board_geometry.h"
#include "frontend/qt/board_widget.h"

namespace brantic::qt {

namespace {

bool dark_grey(QRgb pixel) {
  return qRed(pixel) == 64 && qGreen(pixel) == 64 && qBlue(pixel) == 64;
}
// The light inside of an empty hole.
bool hole_light(QRgb pixel) {
  return qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) > 180;
}
// The board's blue between the holes.
bool board_blue(QRgb pixel) {
  return qBlue(pixel) > qRed(pixel) + 60;
}
bool yellow(QRgb pixel) {
  return qRed(pixel) > 140 && qGreen(pixel) > 110 && qBlue(pixel) < 80;
}
bool red(QRgb pixel) {
  return qRed(pixel) > 120 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

// Yellow and red in turn filling every cell: the grid of a full board.
core::BoardGrid full_grid() {
  core::BoardGrid grid;
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) grid.cells[c * ROWS + r] = (c + r) % 2 == 0 ? 1 : -1;
    grid.heights[c] = ROWS;
  }
  return grid;
}

QString at(int column, int row, QSize size) {
  return QString("column %1 row %2 at %3 x %4")
      .arg(column)
      .arg(row)
      .arg(size.width())
      .arg(size.height());
}

}  // namespace

class BoardSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void everyHoleAndStoneSitsInItsCell_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("start") << QSize(BOARD_START_WIDTH, BOARD_START_HEIGHT);
    QTest::newRow("least") << QSize(BOARD_MIN_WIDTH, BOARD_MIN_HEIGHT);
    QTest::newRow("maximized, wide") << QSize(1280, 905);
    QTest::newRow("window manager's resize") << QSize(944, 415);
    QTest::newRow("tall") << QSize(300, 700);
    QTest::newRow("odd both ways") << QSize(401, 517);
  }
  void everyHoleAndStoneSitsInItsCell() {
    QFETCH(QSize, size);
    BoardWidget widget;
    widget.load_images(BRANTIC_TEST_IMAGES);
    QVERIFY(widget.images_loaded());
    widget.resize(size);
    const core::BoardRect board = core::board_rect(size.width(), size.height());
    const int cell = board.width / COLUMNS;
    QCOMPARE(board.width * ROWS, board.height * COLUMNS);
    // Centred: the margins on either side differ by a pixel at most.
    QVERIFY(std::abs(size.width() - board.width - 2 * board.x) <= 1);
    QVERIFY(std::abs(size.height() - board.height - 2 * board.y) <= 1);

    const QImage empty = widget.grab().toImage();
    QCOMPARE(empty.size(), size);
    for (int c = 0; c < COLUMNS; ++c) {
      for (int r = 0; r < ROWS; ++r) {
        const int x = board.x + c * cell;
        const int y = board.y + (ROWS - 1 - r) * cell;
        QVERIFY2(hole_light(empty.pixel(x + cell / 2, y + cell / 2)), qPrintable(at(c, r, size)));
        // Between four holes the board's blue.
        QVERIFY2(board_blue(empty.pixel(x + 1, y + 1)), qPrintable(at(c, r, size)));
      }
    }
    // Dark grey beside the board where the widget is wider, above it where it is higher.
    if (board.x > 1) QVERIFY(dark_grey(empty.pixel(board.x / 2, size.height() / 2)));
    if (board.y > 1) QVERIFY(dark_grey(empty.pixel(size.width() / 2, board.y / 2)));

    widget.show_grid(full_grid());
    const QImage full = widget.grab().toImage();
    for (int c = 0; c < COLUMNS; ++c) {
      for (int r = 0; r < ROWS; ++r) {
        const int x = board.x + c * cell;
        const int y = board.y + (ROWS - 1 - r) * cell;
        const bool is_yellow = (c + r) % 2 == 0;
        // The stone's middle and the points a quarter of a cell from it are the stone's colour:
        // it is round and centred on its hole.
        for (const QPoint offset : {QPoint(0, 0), QPoint(cell / 4, 0), QPoint(-cell / 4, 0),
                                    QPoint(0, cell / 4), QPoint(0, -cell / 4)}) {
          const QRgb pixel = full.pixel(QPoint(x + cell / 2, y + cell / 2) + offset);
          QVERIFY2(is_yellow ? yellow(pixel) : red(pixel), qPrintable(at(c, r, size)));
        }
        // The board's blue still shows between the stones.
        QVERIFY2(board_blue(full.pixel(x + 1, y + 1)), qPrintable(at(c, r, size)));
      }
    }
  }
};

}  // namespace brantic::qt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  brantic::qt::BoardSizeTest board_size;
  return QTest::qExec(&board_size, argc, argv);
}

#include "board_size_test.moc"
