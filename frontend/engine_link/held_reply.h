// An engine result that arrived while a dialog or message box was up.
#pragma once

namespace brantic::core {

struct HeldReply {
  int column;
  int turn;
};

}  // namespace brantic::core
