#pragma once

namespace lumora {

// A descriptor a key-state source makes readable itself: for input it has already read
// from its own descriptors (so they no longer show it) that the program has not taken yet.
class WakeFlag {
 public:
  WakeFlag() = default;
  ~WakeFlag();
  WakeFlag(const WakeFlag&) = delete;
  WakeFlag& operator=(const WakeFlag&) = delete;

  // Opens the descriptor on first use; false when the system gives none.
  bool open();
  // The descriptor, or -1 before open().
  int fd() const { return fd_; }
  void raise();
  // Clears the flag; whether it was raised.
  bool take();

 private:
  int fd_ = -1;
};

}  // namespace lumora
