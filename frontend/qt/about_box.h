// The About box: the About picture, the program's texts (with what is wrong with the opening
// book, where something is) and an OK button. It closes with OK, Enter, Escape and the title
// bar's close button, and cannot be minimised or maximised.
#pragma once

#include <QDialog>
#include <string>

namespace brantic::qt {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(QWidget* parent, const std::string& book_note);
};

}  // namespace brantic::qt
