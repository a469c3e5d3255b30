#pragma once

namespace lumora {

// Whether this computer has a network connection that could reach the web service.
class Connectivity {
 public:
  virtual ~Connectivity() = default;
  virtual bool connected() const = 0;
};

// Connected when some interface is up, running, not loopback and has an address.
class SystemConnectivity final : public Connectivity {
 public:
  bool connected() const override;
};

}  // namespace lumora
