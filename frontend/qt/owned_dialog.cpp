#include "frontend/qt/owned_dialog.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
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

// Tells the window manager that the shown dialog belongs to the owner. Qt's own transient parent
// would also make Qt count the owner as blocked and refuse drops on it.
void tell_owner(const QWidget& dialog, const QWidget& owner) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers for X11 too, but with no connection.
  if (!x11 || !x11->connection()) return;
  const auto owner_id = static_cast<xcb_window_t>(owner.winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                      static_cast<xcb_window_t>(dialog.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &owner_id);
  xcb_flush(x11->connection());
}

}  // namespace

OwnedDialog::OwnedDialog(QDialog& dialog, QWidget& owner) : dialog_(dialog), owner_(owner) {}

int OwnedDialog::exec() {
  // Modal to no window of its own: the main window is not its parent, so Qt does not block it.
  // The window manager keeps it above the main window (tell_owner); it is placed over it here.
  dialog_.setWindowModality(Qt::WindowModal);
  // It belongs to the main window, so that the window manager minimises and restores the two
  // together, and it offers no minimise of its own.
  dialog_.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  QMetaObject::invokeMethod(
      &dialog_, [this] { tell_owner(dialog_, owner_); }, Qt::QueuedConnection);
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
