#include "frontend/qt/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/window/about_text.h"

namespace brantic::qt {

namespace {

constexpr int TEXT_WIDTH = 200;

}  // namespace

AboutBox::AboutBox(QWidget* parent, const std::string& book_note)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(core::ABOUT_TITLE);
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(":/images/about.bmp"));
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  auto* text = new QLabel(QString::fromStdString(core::about_text("Brantic", book_note)), this);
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
