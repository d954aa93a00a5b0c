// The About box: the About picture, the program's texts and an OK button. It closes with OK,
// Enter, Escape and the title bar's close button, and cannot be minimised or maximised.
#pragma once

#include <QDialog>

namespace brantic::qt {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent);
};

}  // namespace brantic::qt
