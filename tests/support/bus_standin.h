#pragma once

// The common part of the services that stand in on a private bus through sd-bus: the
// connection, the thread that answers on it, as a service in another process would, and the
// stop. Each stand-in keeps its own objects and answers and hands them over as `Offer`.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

struct sd_bus;

namespace lumora::test {

class BusStandIn {
 public:
  // Adds the stand-in's objects and takes its names, on the service's thread; false when the
  // bus refused one. The vtables it adds must outlive the BusStandIn.
  using Offer = std::function<bool(::sd_bus*)>;
  // Runs on the service's thread after each round of calls (a stand-in's queued signals).
  using Round = std::function<void(::sd_bus*)>;

  // Returns once the services are offered; throws std::runtime_error saying `what` could not
  // offer them (or reach the bus).
  BusStandIn(const std::string& address, const std::string& what, Offer offer, Round round = {});
  ~BusStandIn();
  BusStandIn(const BusStandIn&) = delete;
  BusStandIn& operator=(const BusStandIn&) = delete;

  // Leaves the bus, as a service that quits does; again is harmless.
  void stop();

 private:
  Round round_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace lumora::test
