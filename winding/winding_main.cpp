// Placeholder routine until the real one lands: the title screen's mode set, then the end.
#include "winding/winding_main.h"

#include "platform/draw/drawing.h"
#include "platform/input/input_services.h"

namespace winding {

void winding_main() {
  platform::set_screen(9, 0, 0, 0, platform::kScreenMode);
  platform::end_statement();
}

}  // namespace winding
