// A dialog or box over the main window, run as modal boxes run on Windows: the window under it
// takes no clicks, keys or wheel turns while it is up, yet files dropped on the window still
// arrive (the core holds them until the box has closed). Qt itself refuses every drop to a
// window that a modal dialog blocks, so the dialog is modal to no window of the program (it
// has no parent), and the main window's input is held back here instead.
#pragma once

#include <QDialog>
#include <QObject>

namespace brantic::qt {

class OwnedDialog : public QObject {
 public:
  // dialog has no parent widget; it is placed over owner and kept above it.
  OwnedDialog(QDialog& dialog, QWidget& owner);

  // Shows the dialog modally and returns its result.
  int exec();

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  QDialog& dialog_;
  QWidget& owner_;
};

}  // namespace brantic::qt
