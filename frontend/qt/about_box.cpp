#include "frontend/qt/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brantic::qt {

namespace {

constexpr char ABOUT_TEXT[] =
    "Brantic v4.0\n\n(c) 2026 The Brantic developers. Free to play and to pass on.\n\nBrantic "
    "would not exist in this form without the ideas, games and patience of Ada Marsh, Bruno Keel, "
    "Clara Voss, Dmitri Lund and Elin Hart.\n\n...Thank you!";
constexpr int TEXT_WIDTH = 200;

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle("About Brantic");
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(":/images/about.bmp"));
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  auto* text = new QLabel(ABOUT_TEXT, this);
  text->setWordWrap(true);
  text->setFixedWidth(TEXT_WIDTH);
  layout->addWidget(text, 0, Qt::AlignHCenter);
  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace brantic::qt
