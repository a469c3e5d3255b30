#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/key_state.h"

namespace lumora {

// Virtual-key code of an X key from the keysyms of its keycode at group 0, levels 0 and 1,
// and its keycode. Letters, digits, space and the navigation keys answer by keysym; the
// keypad by its digit and the NumLock state; a digit on the shifted level (the top row of
// an AZERTY layout) answers as that digit; a key whose keysym is a letter of another
// script answers by its place on the keyboard (keycode - 8 is its evdev code). 0 otherwise.
int vk_for_x_key(unsigned long level0, unsigned long level1, unsigned keycode, bool numlock);

// Key states from XInput2 raw key and button events on the root window of an X display,
// read from a connection of its own and drained at each query, so it needs no event loop
// and loses nothing between probes. Sees everything that X clients see, including input
// sent to other programs.
class X11KeyStateSource final : public KeyStateSource {
 public:
  // Connects to `display_name` (empty: $DISPLAY); throws InputSourceError with a reason a
  // user can act on when there is no usable X server.
  explicit X11KeyStateSource(const std::string& display_name = {});
  ~X11KeyStateSource() override;
  X11KeyStateSource(const X11KeyStateSource&) = delete;
  X11KeyStateSource& operator=(const X11KeyStateSource&) = delete;

  // A probe reads what waits on the connection once, at its start; its queries then only
  // read the table, as nothing more can arrive in Xlib's queue until the next read.
  void begin_probe() override;
  void end_probe() override;
  bool quiet() const override;
  std::uint16_t key_state(int virtual_key) override;

  // Watches the connection's socket and a flag of the source's own, raised at once when
  // input already read waits for a probe. Taking reads the socket: true when the next probe
  // will count a key or click (a key still held, Shift or the middle button wake nothing),
  // or when the server went away.
  std::vector<int> arm_input_wake() override;
  bool take_input_wake() override;
  void disarm_input_wake() override;

  // False once the X server has gone away; every key then answers 0.
  bool connected() const;
  // Key and button events handled so far (reads what is waiting first).
  std::size_t events_seen();
  // Key and button events handled so far, without reading.
  std::size_t events_handled() const;
  // A round trip to the server: afterwards every event it sent before now waits in this
  // connection (for tests and benchmarks that must know their input has arrived).
  void round_trip();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumora
