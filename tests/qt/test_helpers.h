// Small helpers the offscreen suites of the native shell share.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace brantic::qt {

inline std::string read_file(const QString& path) {
  std::ifstream file(path.toStdString());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void write_file(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString()) << text;
}

// The menu as shown: "Popup/Item" for every item, popups in order.
inline void list_menu(const QMenu* menu, const QString& prefix, QStringList& out) {
  for (const QAction* action : menu->actions()) {
    if (action->menu()) {
      list_menu(action->menu(), prefix + action->text() + "/", out);
    } else {
      out << prefix + action->text();
    }
  }
}

// Runs act on the modal dialog as soon as it is shown.
inline void when_modal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(10, [act] {
    if (QWidget* box = QApplication::activeModalWidget()) return act(box);
    when_modal(act);
  });
}

// Closing the main window ends the application's loop, and every later modal loop would
// return at once; a run of the application's loop clears that for the next tests.
inline void clear_application_exit() {
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();
}

}  // namespace brantic::qt
