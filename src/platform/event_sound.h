#pragma once

// The desktop's sound-theme sounds (the freedesktop names: "bell", "complete", ...), played
// through libcanberra. The library is loaded at the first sound asked for, so a program that
// never plays one never maps it; everything it does runs on a thread of its own, so a sound
// server that is slow or gone never holds up the caller.
#include <memory>
#include <string>

namespace lumora {

class EventSound {
 public:
  static constexpr const char* kLibcanberraName = "libcanberra.so.0";

  // `library` is the file dlopen is asked for.
  explicit EventSound(std::string library = kLibcanberraName);
  // Lets go of the sound thread; a sound still playing may be cut short.
  ~EventSound();
  EventSound(const EventSound&) = delete;
  EventSound& operator=(const EventSound&) = delete;

  // Asks for the theme's sound `event_id`, described for the sound server as `description`,
  // and returns at once. Without the library, or without a sound server, it plays nothing:
  // the first failure says so once on standard error.
  void play(const std::string& event_id, const std::string& description);

 private:
  struct Worker;
  std::shared_ptr<Worker> worker_;
  std::string library_;
};

}  // namespace lumora
