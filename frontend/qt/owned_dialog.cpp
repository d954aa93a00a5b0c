#include "frontend/qt/owned_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace brantic::qt {

namespace {

// The input a disabled window does not take; drags and drops are not among it.
bool is_input(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

OwnedDialog::OwnedDialog(QDialog& dialog, QWidget& owner) : dialog_(dialog), owner_(owner) {}

int OwnedDialog::exec() {
  // Modal to no window of its own: the main window is not its parent, so Qt does not block it.
  // It is transient for the main window all the same, so that the window manager keeps it
  // above that window; and it offers no minimise of its own: a window manager minimises a
  // transient's owner with it, and a box minimised alone would leave the window unusable.
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  dialog_.winId();
  dialog_.windowHandle()->setTransientParent(owner_.windowHandle());
  dialog_.ensurePolished();
  dialog_.adjustSize();
  dialog_.move(owner_.frameGeometry().center() - dialog_.rect().center());
  qApp->installEventFilter(this);
  const int result = dialog_.exec();
  qApp->removeEventFilter(this);
  // Back to the main window, whichever window the system would give the focus to.
  owner_.activateWindow();
  return result;
}

bool OwnedDialog::eventFilter(QObject* target, QEvent* event) {
  const QWidget* widget = qobject_cast<QWidget*>(target);
  const QWindow* window = qobject_cast<QWindow*>(target);
  const bool owners =
      (widget && widget->window() == &owner_) || (window && window == owner_.windowHandle());
  if (!owners) return false;
  if (event->type() == QEvent::WindowActivate) dialog_.activateWindow();
  return is_input(event->type());
}

}  // namespace brantic::qt
