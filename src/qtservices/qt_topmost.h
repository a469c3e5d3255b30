#pragma once

#include <cstdint>

#include "platform/window_services.h"

namespace lumora {

// Window stays-on-top through Qt. Handles are QWidget::winId() values; an unknown handle
// answers 0.
class QtTopMostService final : public TopMostService {
 public:
  std::int32_t set_topmost(WindowHandle window, bool topmost) override;
};

}  // namespace lumora
