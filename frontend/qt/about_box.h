// The About box: the About picture, the program's texts and an OK button.
#pragma once

#include <QDialog>

namespace brantic::qt {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent);

 public slots:
  // Escape asks for this; the box closes with OK and Enter only.
  void reject() override;
};

}  // namespace brantic::qt
