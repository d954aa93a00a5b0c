// The values kept in "vx.ini", in file order.
#pragma once

namespace brantic::core {

struct Settings {
  int Level = 1;
  int spare_option = 1;
  int Evaluation = 0;
};

}  // namespace brantic::core
