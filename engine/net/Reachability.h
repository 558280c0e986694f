#pragma once
// The device's internet reachability. Read from the machine by default: reachable over the
// local network while any interface other than loopback is up and running, not reachable
// otherwise. A forced state (the automation's `network` command, the config's Offline switch)
// replaces the reading until it is cleared, so that the offline paths can be played.
#include <functional>
#include <optional>

namespace eng {

class Runtime;

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// Whether an interface with these flags (IFF_…) reaches a network: up, running, not loopback.
bool interfaceReachesANetwork(unsigned flags);
// True when an interface of the machine reaches a network (getifaddrs).
bool machineHasNetworkInterfaceUp();

class Reachability {
 public:
  explicit Reachability(Runtime&) {}

  // The forced state if one is set, else the machine's (read afresh on every call).
  NetworkReachability internetReachability() const;
  bool online() const { return internetReachability() != NetworkReachability::NotReachable; }

  // true: online, false: offline, nullopt: read the machine again.
  void force(std::optional<bool> online) { forced_ = online; }
  std::optional<bool> forced() const { return forced_; }

  // Replaces the machine reading (tests).
  void setProbe(std::function<bool()> machineOnline) { probe_ = std::move(machineOnline); }

 private:
  std::optional<bool> forced_;
  std::function<bool()> probe_;
};

}  // namespace eng
