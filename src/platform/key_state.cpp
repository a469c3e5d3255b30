#include "platform/key_state.h"

namespace lumora {

std::vector<int> NullKeyStateSource::arm_input_wake() {
  if (!never_raised_.open()) return {};
  return {never_raised_.fd()};
}

}  // namespace lumora
