/*
 * Runs a bus service on a thread of its own. The constructor waits on a promise for the outcome of
 * connecting and offering: an empty text means success, any other text is thrown. The thread then
 * repeats calls, round and flush until stop sets the flag and joins it.
 */
#include "bus_standin.h"

#include <systemd/sd-bus.h>

#include <future>
#include <stdexcept>
#include <utility>

namespace lumora::test {

namespace {

::sd_bus* connect(const std::string& address) {
  ::sd_bus* bus = nullptr;
  if (sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address.c_str()) < 0 ||
      sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0) {
    // Unref accepts null, so this also covers a failed sd_bus_new.
    sd_bus_unref(bus);
    return nullptr;
  }
  return bus;
}

}  // namespace

BusStandIn::BusStandIn(const std::string& address, const std::string& what, Offer offer,
                       Round round)
    : round_(std::move(round)) {
  std::promise<std::string> offered;
  std::future<std::string> answer = offered.get_future();
  // The thread owns the promise: it may still be inside set_value when the answer is read.
  thread_ = std::thread(
      [this, address, what, offer = std::move(offer), offered = std::move(offered)]() mutable {
        ::sd_bus* bus = connect(address);
        if (bus == nullptr) {
          offered.set_value(what + " could not reach the bus");
          return;
        }
        if (!offer(bus)) {
          sd_bus_flush_close_unref(bus);
          offered.set_value(what + " could not offer its services");
          return;
        }
        offered.set_value("");
        while (!stop_) {
          while (sd_bus_process(bus, nullptr) > 0) {
          }
          if (round_) round_(bus);
          sd_bus_flush(bus);
          // Waits at most 10,000 microseconds, so a stop or work queued by another thread is
          // noticed within about 10 ms.
          sd_bus_wait(bus, 10'000);
        }
        sd_bus_flush_close_unref(bus);
      });
  if (const std::string failure = answer.get(); !failure.empty()) {
    // The destructor does not run after this throw, and destroying a joinable std::thread would
    // end the program.
    thread_.join();
    throw std::runtime_error(failure);
  }
}

BusStandIn::~BusStandIn() { stop(); }

void BusStandIn::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace lumora::test
