/*
 * Tells whether the active window is full-screen from the properties that a window manager keeps
 * on an X server. Each query goes through connected(), which checks the connection, opens one if
 * there is none and finds the root window. The active window is then read from the root, and its
 * state atoms from that window. owned_ separates a connection opened here, which is closed and
 * replaced after an error, from one handed in, which is left alone.
 */
#include "platform/quiet_fullscreen_x11.h"

#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

namespace lumora {

namespace {

// _NET_WM_STATE holds a handful of atoms; more than this is not a real window's state.
constexpr std::uint32_t kMostStateAtoms = 64;

// The property's 32-bit items, or none when the window or the property is not there.
template <typename Use>
void read_property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                   std::uint32_t items, Use use) {
  // Offset and length count 32-bit units, so `items` is the number of values asked for.
  const auto cookie = xcb_get_property(c, 0, window, property, type, 0, items);
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, &error);
  std::free(error);  // a window closed since the question: nothing to read
  if (reply == nullptr) return;
  // On a type mismatch the server replies with the actual type and no data, so the reply is
  // checked before its bytes are read as 32-bit values.
  if (reply->format == 32 && reply->type == type) {
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The length comes in bytes: 12 bytes are 3 items.
    const int count = xcb_get_property_value_length(reply) / 4;
    // The values lie inside the reply, which is freed below, so `use` must copy what it wants to
    // keep.
    use(values, count);
  }
  std::free(reply);
}

}  // namespace

X11FullScreenQuiet::X11FullScreenQuiet(xcb_connection_t* connection, std::string display_name)
    : connection_(connection), display_name_(std::move(display_name)) {}

X11FullScreenQuiet::~X11FullScreenQuiet() { disconnect(); }

void X11FullScreenQuiet::disconnect() {
  if (owned_ && connection_ != nullptr) xcb_disconnect(connection_);
  if (owned_) connection_ = nullptr;
  owned_ = false;
  // Forgotten with the connection, so that the next one looks up its own root.
  root_ = 0;
}

bool X11FullScreenQuiet::connected() {
  if (connection_ != nullptr && xcb_connection_has_error(connection_) != 0) {
    if (!owned_) return false;  // the toolkit's connection is the toolkit's to mend
    disconnect();
  }
  int screen_number = 0;
  if (connection_ == nullptr) {
    connection_ =
        xcb_connect(display_name_.empty() ? nullptr : display_name_.c_str(), &screen_number);
    owned_ = true;
    // xcb_connect returns an object even when it fails, so the error check is the test, and the
    // failed object still has to be disconnected.
    if (xcb_connection_has_error(connection_) != 0) {
      disconnect();
      return false;
    }
  }
  if (root_ == 0) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen the display name chose; number 1 of two screens takes one step. The
    // bound on rem keeps it from running past the last. With a connection handed in the number
    // stays 0, the first screen.
    for (int i = 0; i < screen_number && screens.rem > 1; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return false;
    root_ = screens.data->root;
  }
  return true;
}

std::uint32_t X11FullScreenQuiet::atom(const char* name) {
  // Only an atom that exists: a server without a window manager that made it answers none.
  const auto cookie = xcb_intern_atom(
      connection_, 1, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t found = reply->atom;
  std::free(reply);
  return found;
}

bool X11FullScreenQuiet::focused_window_full_screen() {
  if (!connected()) return false;
  const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
  const xcb_atom_t state = atom("_NET_WM_STATE");
  const xcb_atom_t fullscreen = atom("_NET_WM_STATE_FULLSCREEN");
  // An atom that does not exist cannot be set on a window, so the answer is already no.
  if (active == XCB_ATOM_NONE || state == XCB_ATOM_NONE || fullscreen == XCB_ATOM_NONE)
    return false;
  xcb_window_t focused = XCB_WINDOW_NONE;
  read_property(connection_, root_, active, XCB_ATOM_WINDOW, 1,
                [&](const std::uint32_t* values, int count) {
                  if (count > 0) focused = values[0];
                });
  // Either the property was missing or it named no window.
  if (focused == XCB_WINDOW_NONE) return false;
  bool full = false;
  read_property(connection_, focused, state, XCB_ATOM_ATOM, kMostStateAtoms,
                [&](const std::uint32_t* values, int count) {
                  // The atoms come in no set order and may stand beside others, so the whole list
                  // is searched.
                  for (int i = 0; i < count; ++i) full = full || values[i] == fullscreen;
                });
  return full;
}

std::string X11FullScreenQuiet::quiet_reason() {
  return focused_window_full_screen() ? "full-screen window" : "";
}

}  // namespace lumora
