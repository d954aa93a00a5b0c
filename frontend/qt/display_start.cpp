#include "frontend/qt/display_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace brantic::qt {

namespace {

// Where a message came from is not kept: it was said while the application object was made.
struct HeldMessage {
  QtMsgType type;
  QString text;
};

// Only the main thread runs while the application object is made.
std::vector<HeldMessage>& held_messages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

QtMessageHandler qt_handler = nullptr;

void hold_or_fail(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    held_messages().push_back({type, text});
    return;
  }
  std::fprintf(stderr, "%s\n", display_failure_line(std::getenv("DISPLAY")).c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::string display_failure_line(const char* display) {
  if (!display || !*display) return "brantic: cannot open the display (DISPLAY is not set)";
  return std::string("brantic: cannot open the display ") + display;
}

void hold_messages_while_opening_the_display() {
  qt_handler = qInstallMessageHandler(hold_or_fail);
}

void display_opened() {
  qInstallMessageHandler(qt_handler);
  const QMessageLogContext context;
  for (const HeldMessage& message : held_messages()) {
    qt_handler ? qt_handler(message.type, context, message.text)
               : qt_message_output(message.type, context, message.text);
  }
  held_messages().clear();
}

}  // namespace brantic::qt
