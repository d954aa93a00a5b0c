#include "frontend/qt/review_list.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include "frontend/board/review_panel_layout.h"
#include "frontend/qt/qt_colour.h"

namespace brantic::qt {

namespace {

// A row's cells as the delegate draws them, in order: number, colour, column, symbol, verdict,
// value.
constexpr int CELLS_ROLE = Qt::UserRole;
constexpr int MOVER_ROLE = Qt::UserRole + 1;    // the mover's colour, for its disc
constexpr int VERDICT_ROLE = Qt::UserRole + 2;  // the verdict's colour
enum Cell { NUMBER, COLOUR, COLUMN, SYMBOL, VERDICT, VALUE, CELL_COUNT };

constexpr int CELL_GAP = 8;
constexpr int DISC_SIZE = 10;

// The widest text each cell holds, so that the cells line up from row to row.
const char* const WIDEST[CELL_COUNT] = {"42", "Yellow", "7", "??", "inaccuracy", "loss in 40"};

QStringList row_cells(const core::ReviewRow& row) {
  const core::ReviewRowCells cells = core::review_row_cells(row);
  const auto text = [](const std::string& s) { return QString::fromStdString(s); };
  return {text(cells.number),
          text(cells.colour),
          text(cells.column),
          text(cells.symbol),
          row.waiting ? QString("waiting...") : text(cells.verdict),
          text(cells.value)};
}

// The chip of the panel's background under a verdict's symbol and word, which run from left to
// right within the row.
void draw_verdict_chip(QPainter& painter, const QRect& row, int left, int right) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(qt_colour(core::REVIEW_BACKGROUND));
  const QRect chip(
      QPoint(left - core::REVIEW_CHIP_PADDING, row.top() + core::REVIEW_CHIP_INSET),
      QPoint(right + core::REVIEW_CHIP_PADDING - 1, row.bottom() - core::REVIEW_CHIP_INSET));
  painter.drawRoundedRect(chip, core::REVIEW_CHIP_RADIUS, core::REVIEW_CHIP_RADIUS);
}

class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // As wide as the list, which lays every row out across its whole width.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, core::REVIEW_ROW_HEIGHT};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    const QRect rect = option.rect;
    const bool shown = option.state & QStyle::State_Selected;
    painter->fillRect(rect, qt_colour(shown ? core::REVIEW_SHOWN_ROW : core::REVIEW_BACKGROUND));
    if (option.state & QStyle::State_HasFocus) {
      painter->setPen(QPen(qt_colour(core::REVIEW_TEXT), 1, Qt::DotLine));
      painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const QStringList cells = index.data(CELLS_ROLE).toStringList();
    if (cells.size() == CELL_COUNT) draw_cells(*painter, option, index, cells);
    painter->restore();
  }

 private:
  static void draw_cells(QPainter& painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index, const QStringList& cells) {
    const QFontMetrics& metrics = option.fontMetrics;
    const auto width_of = [&metrics](Cell cell) {
      return metrics.horizontalAdvance(QString(WIDEST[cell]));
    };
    const QColor text = qt_colour(core::REVIEW_TEXT);
    const QColor verdict = index.data(VERDICT_ROLE).value<QColor>();
    const QRect rect = option.rect;
    int x = rect.left() + CELL_GAP / 2;
    const auto cell = [&](Cell which, int width, Qt::Alignment align, const QColor& colour) {
      painter.setPen(colour);
      painter.drawText(QRect(x, rect.top(), width, rect.height()), align | Qt::AlignVCenter,
                       cells[which]);
      x += width + CELL_GAP;
    };
    cell(NUMBER, width_of(NUMBER), Qt::AlignRight, text);
    // The mover's disc, outlined so that yellow shows on the light rows.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(text);
    painter.setBrush(index.data(MOVER_ROLE).value<QColor>());
    painter.drawEllipse(QRect(x, rect.center().y() - DISC_SIZE / 2, DISC_SIZE, DISC_SIZE));
    x += DISC_SIZE + CELL_GAP / 2;
    cell(COLOUR, width_of(COLOUR), Qt::AlignLeft, text);
    cell(COLUMN, width_of(COLUMN), Qt::AlignRight, text);
    QFont bold = painter.font();
    bold.setBold(true);
    if (!cells[SYMBOL].isEmpty()) {
      const int word_left = x + width_of(SYMBOL) + 2 + CELL_GAP;
      draw_verdict_chip(painter, rect, x, word_left + metrics.horizontalAdvance(cells[VERDICT]));
    }
    painter.setFont(bold);
    cell(SYMBOL, width_of(SYMBOL) + 2, Qt::AlignLeft, verdict);
    painter.setFont(option.font);
    // A waiting row's word is the row's text colour; the last cells take what room is left.
    cell(VERDICT, width_of(VERDICT), Qt::AlignLeft, cells[SYMBOL].isEmpty() ? text : verdict);
    cell(VALUE, std::max(0, rect.right() - x), Qt::AlignLeft, text);
  }
};

bool is_list_key(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

ReviewList::ReviewList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new RowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAccessibleName("Moves of the game");
  QPalette colours = palette();
  colours.setColor(QPalette::Base, qt_colour(core::REVIEW_BACKGROUND));
  colours.setColor(QPalette::Text, qt_colour(core::REVIEW_TEXT));
  setPalette(colours);
}

void ReviewList::show_rows(const std::vector<core::ReviewRow>& rows, int shown_move) {
  const int count = static_cast<int>(rows.size());
  while (this->count() > count) delete takeItem(this->count() - 1);
  while (this->count() < count) addItem(new QListWidgetItem);
  for (int i = 0; i < count; ++i) {
    const core::ReviewRow& row = rows[i];
    QListWidgetItem* line = item(i);
    line->setText(QString::fromStdString(core::review_row_line(row)));
    line->setData(Qt::AccessibleTextRole, QString::fromStdString(core::row_text(row)));
    line->setData(CELLS_ROLE, row_cells(row));
    line->setData(MOVER_ROLE, qt_colour(row.colour == core::YELLOW ? core::REVIEW_YELLOW_BAR
                                                                   : core::REVIEW_RED_BAR));
    line->setData(VERDICT_ROLE, row.waiting ? qt_colour(core::REVIEW_TEXT)
                                            : qt_colour(core::verdict_mark(row.verdict).colour));
  }
  shown_move_ = shown_move > 0 && shown_move <= count ? shown_move : 0;
  show_current();
}

void ReviewList::show_current() {
  if (shown_move_ > 0) {
    setCurrentRow(shown_move_ - 1);
    scrollToItem(item(shown_move_ - 1));
  } else {
    setCurrentRow(-1);
    scrollToTop();
  }
}

void ReviewList::tell_choice(int before) {
  if (currentRow() >= 0 && currentRow() != before) emit row_chosen(currentRow() + 1);
}

void ReviewList::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  tell_choice(before);
}

void ReviewList::mousePressEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mousePressEvent(event);
  tell_choice(before);
}

void ReviewList::mouseMoveEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  tell_choice(before);
}

void ReviewList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  show_current();
}

// A list made larger or smaller, as the panel moves beside or below the board, keeps the row of
// the position shown in view.
void ReviewList::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  if (shown_move_ > 0) scrollToItem(item(shown_move_ - 1));
}

bool ReviewList::event(QEvent* event) {
  // The list's own keys go to the list, not to the main window's Home and End.
  if (event->type() == QEvent::ShortcutOverride && is_list_key(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QListWidget::event(event);
}

}  // namespace brantic::qt
