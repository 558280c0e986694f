#include "engine/net/Reachability.h"

#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#endif
#include <net/if.h>

namespace eng {

bool interfaceReachesANetwork(unsigned flags) {
  return !(flags & IFF_LOOPBACK) && (flags & IFF_UP) && (flags & IFF_RUNNING);
}

bool machineHasNetworkInterfaceUp() {
#ifdef __EMSCRIPTEN__
  // A browser lists no interfaces (and getifaddrs would pull in the socket emulation): the web
  // backend sets a probe that asks the browser instead.
  return true;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) up = interfaceReachesANetwork(i->ifa_flags);
  freeifaddrs(list);
  return up;
#endif
}

NetworkReachability Reachability::internetReachability() const {
  // A forced false still wins, because the optional is tested for presence.
  bool online = forced_ ? *forced_ : (probe_ ? probe_() : machineHasNetworkInterfaceUp());
  return online ? NetworkReachability::ReachableViaLocalAreaNetwork
                : NetworkReachability::NotReachable;
}

}  // namespace eng
