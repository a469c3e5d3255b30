#include "platform/event_sound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <utility>

namespace lumora {

namespace {

// The calls of libcanberra the sounds need, bound at run time.
struct Libcanberra {
  decltype(&::ca_context_create) context_create = nullptr;
  decltype(&::ca_context_change_props) context_change_props = nullptr;
  decltype(&::ca_context_play) context_play = nullptr;
  decltype(&::ca_strerror) strerror = nullptr;
};

template <typename Function>
bool bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// How long the owner waits at the end for the thread to let go of the library; a sound
// server that hangs must not hold up the program's shutdown.
constexpr auto kEndWait = std::chrono::seconds(2);

}  // namespace

struct EventSound::Worker {
  struct Request {
    std::string event_id;
    std::string description;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> requests;
  bool stopping = false;
  bool ended = false;

  // Only the thread touches these.
  std::string library_name;
  void* library = nullptr;
  Libcanberra calls;
  ca_context* context = nullptr;
  bool unavailable = false;
  bool play_failure_told = false;

  void run() {
    for (;;) {
      Request request;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || !requests.empty(); });
        if (stopping) break;
        request = std::move(requests.front());
        requests.pop_front();
      }
      play(request);
    }
    // WORKAROUND: the context is never destroyed. Destroying it unloads libcanberra's
    // backend while the backend's own playing thread may still run, which then crashes the
    // program in code no longer mapped. The context and the library go with the process.
    const std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
  }

  bool open() {
    if (context) return true;
    if (unavailable) return false;
    unavailable = true;  // until everything below has worked
    library = ::dlopen(library_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* reason = ::dlerror();
      std::cerr << "lumora: no break sounds: " << library_name << " could not be loaded ("
                << (reason ? reason : "unknown reason") << ")\n";
      return false;
    }
    if (!bind(library, "ca_context_create", calls.context_create) ||
        !bind(library, "ca_context_change_props", calls.context_change_props) ||
        !bind(library, "ca_context_play", calls.context_play) ||
        !bind(library, "ca_strerror", calls.strerror)) {
      std::cerr << "lumora: no break sounds: " << library_name << " lacks the calls they need\n";
      return false;
    }
    const int created = calls.context_create(&context);
    if (created != CA_SUCCESS) {
      std::cerr << "lumora: no break sounds: " << calls.strerror(created) << '\n';
      context = nullptr;
      return false;
    }
    calls.context_change_props(context, CA_PROP_APPLICATION_NAME, "Lumora", CA_PROP_APPLICATION_ID,
                               "lumora", nullptr);
    unavailable = false;
    return true;
  }

  void play(const Request& request) {
    if (!open()) return;
    const int played =
        calls.context_play(context, 0, CA_PROP_EVENT_ID, request.event_id.c_str(),
                           CA_PROP_EVENT_DESCRIPTION, request.description.c_str(), nullptr);
    // Told once: a machine without a sound server would say so at every break.
    if (played != CA_SUCCESS && !play_failure_told) {
      play_failure_told = true;
      std::cerr << "lumora: the break sound " << request.event_id
                << " could not be played: " << calls.strerror(played) << '\n';
    }
  }
};

EventSound::EventSound(std::string library) : library_(std::move(library)) {}

EventSound::~EventSound() {
  if (!worker_) return;
  std::unique_lock lock(worker_->mutex);
  worker_->stopping = true;
  worker_->changed.notify_all();
  worker_->changed.wait_for(lock, kEndWait, [&] { return worker_->ended; });
}

void EventSound::play(const std::string& event_id, const std::string& description) {
  if (!worker_) {
    worker_ = std::make_shared<Worker>();
    worker_->library_name = library_;
    // Detached, holding its own share of the state: a sound server that hangs in a call
    // keeps the thread, never the program.
    std::thread([worker = worker_] { worker->run(); }).detach();
  }
  const std::lock_guard lock(worker_->mutex);
  worker_->requests.push_back({event_id, description});
  worker_->changed.notify_all();
}

}  // namespace lumora
