/*
 * Talks to an X server over xcb to run openbox and to drive one window through it. WindowManager
 * returns from its constructor only after openbox has listed a throwaway window, so a TestWindow
 * made afterwards meets a window manager that is already at work. Once mapped, TestWindow does not
 * write its own state: requests go to the root as client messages, and the results are read back
 * from window properties. Those requests are asynchronous, so a caller has to poll full_screen()
 * or focused() after set_full_screen() or activate().
 */
#include "full_screen_window.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <xcb/xcb.h>

namespace lumora::test {

namespace {

constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;
// As a pager or a click would ask: window managers never refuse it as focus stealing.
constexpr std::uint32_t kSourcePager = 2;

// Asks the server for the number of an atom. With only_if_exists an unknown name gives
// XCB_ATOM_NONE, the same value as a failed request, and property() turns that into an empty list.
std::uint32_t intern(xcb_connection_t* c, const char* name, bool only_if_exists) {
  const auto cookie = xcb_intern_atom(c, only_if_exists ? 1 : 0,
                                      static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The first 32-bit items of a window property; empty when it is not there.
std::vector<std::uint32_t> property(xcb_connection_t* c, std::uint32_t window, std::uint32_t name,
                                    std::uint32_t type) {
  std::vector<std::uint32_t> items;
  if (name == XCB_ATOM_NONE) return items;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr);
  if (reply == nullptr) return items;
  if (reply->format == 32) {
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The value length is in bytes: 12 bytes of format 32 make 3 items.
    items.assign(values, values + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return items;
}

xcb_connection_t* connect(const std::string& display, std::uint32_t& root) {
  int screen = 0;
  xcb_connection_t* c = xcb_connect(display.c_str(), &screen);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    throw std::runtime_error("cannot reach X display " + display);
  }
  root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  return c;
}

}  // namespace

WindowManager::WindowManager(const std::string& display) {
  pid_ = spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + display});
  std::uint32_t root = 0;
  xcb_connection_t* c = connect(display, root);
  // openbox names itself on the root before it manages windows, so it is ready only once a
  // window mapped now shows up in its client list; one mapped while it still starts may be
  // missed, so the probe window is mapped again until it is taken.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const std::uint32_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  // While no program has created the _NET_CLIENT_LIST atom, the list reads as empty and the probe
  // counts as not yet managed.
  const auto managed = [&] {
    const auto clients = property(c, root, intern(c, "_NET_CLIENT_LIST", true), XCB_ATOM_WINDOW);
    return std::find(clients.begin(), clients.end(), probe) != clients.end();
  };
  const bool ready = wait_until([&] {
    // Unmapping first makes each round a fresh map request, since mapping a mapped window does
    // nothing.
    xcb_unmap_window(c, probe);
    xcb_map_window(c, probe);
    xcb_flush(c);
    return wait_until(managed, std::chrono::milliseconds(500));
  });
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  // Waits for the probe to leave the client list, so that a test starting now does not find it
  // there.
  if (ready) wait_until([&] { return !managed(); });
  xcb_disconnect(c);
  if (!ready)
    throw std::runtime_error("openbox did not take the screen (is the openbox package installed?)");
}

WindowManager::~WindowManager() {
  // kill() with -1 would signal every process the user may signal, and with 0 the whole process
  // group.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // Reaps the child so that it does not stay a zombie; a wait cut short by a signal is tried
  // again.
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

TestWindow::TestWindow(const std::string& display, bool full_screen) {
  connection_ = connect(display, root_);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  window_ = xcb_generate_id(connection_);
  const std::uint32_t values[] = {screen->white_pixel};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 400, 300, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
  const char title[] = "Lumora test presentation";
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME,
                      XCB_ATOM_STRING, 8, sizeof title - 1, title);
  // The state is written before the map because a window manager reads it then as the initial
  // state; later changes have to be asked for through set_full_screen().
  if (full_screen) {
    const std::uint32_t state = atom("_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 1, &state);
  }
  xcb_map_window(connection_, window_);
  xcb_flush(connection_);
}

TestWindow::~TestWindow() {
  xcb_destroy_window(connection_, window_);
  xcb_flush(connection_);
  xcb_disconnect(connection_);
}

std::uint32_t TestWindow::atom(const char* name) { return intern(connection_, name, false); }

void TestWindow::send_to_root(std::uint32_t type, std::uint32_t d0, std::uint32_t d1) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window_;
  event.type = type;
  event.data.data32[0] = d0;
  event.data.data32[1] = d1;
  // _NET_WM_STATE carries its source in item 3, while _NET_ACTIVE_WINDOW carries it in item 0,
  // which activate() fills through d0. Item 2 stays 0 here, meaning no second state to change.
  if (type == atom("_NET_WM_STATE")) event.data.data32[3] = kSourceApplication;
  // These masks route the event to the client that manages the root's children, which is the
  // window manager.
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection_);
}

void TestWindow::set_full_screen(bool full_screen) {
  send_to_root(atom("_NET_WM_STATE"), full_screen ? kStateAdd : kStateRemove,
               atom("_NET_WM_STATE_FULLSCREEN"));
}

void TestWindow::activate() {
  send_to_root(atom("_NET_ACTIVE_WINDOW"), kSourcePager, XCB_CURRENT_TIME);
}

bool TestWindow::full_screen() {
  const auto states = property(connection_, window_, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
  return std::find(states.begin(), states.end(), atom("_NET_WM_STATE_FULLSCREEN")) != states.end();
}

bool TestWindow::focused() {
  const auto active = property(connection_, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
  return !active.empty() && active[0] == window_;
}

}  // namespace lumora::test
