#pragma once

#include <stdexcept>
#include <string>

namespace lumora {

// A key-state source could not be opened. what() is a plain-English reason for the user.
class InputSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumora
