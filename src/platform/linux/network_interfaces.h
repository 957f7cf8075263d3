// Internet reachability on Linux, from the system's network interfaces.
//
// The answer is the platform's view of the machine's network state, not a test
// of a connection to any server: an interface that is up and running, is not
// the loopback interface, and holds an IPv4 or IPv6 address that can reach
// beyond the machine counts as the local area network. Link-local addresses
// (IPv4 169.254.0.0/16, IPv6 fe80::/10) do not count: every interface that is
// plugged in gets one even with no router, DHCP server or internet behind it.
// Loopback (127.0.0.0/8, ::1) and all-zero (0.0.0.0, ::) addresses do not
// count either, whichever interface they sit on. Carrier networks are not told
// apart from the local area: a modem's interface counts as kViaLocalArea.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace ts {

// One address of one interface, as getifaddrs lists them (an interface with
// several addresses appears once per address, and once without an address).
struct InterfaceRecord {
  enum class Family { kNone, kIPv4, kIPv6, kOther };

  std::string name;
  bool up = false;        // IFF_UP
  bool running = false;   // IFF_RUNNING (true where the system has no such flag)
  bool loopback = false;  // IFF_LOOPBACK
  Family family = Family::kNone;
  // Network byte order: the first 4 bytes for IPv4, all 16 for IPv6.
  std::array<std::uint8_t, 16> address{};
};

// True when the address itself can reach beyond this machine and its link.
bool IsRoutableAddress(const InterfaceRecord& record);

// The decision, without the system: kViaLocalArea when any record is up,
// running, not loopback and has a routable address; else kNotReachable.
NetworkReachability ReachabilityOf(const std::vector<InterfaceRecord>& interfaces);

// The system's interfaces through getifaddrs. On failure returns an empty list
// and, when `error` is not null, sets it to the reason.
std::vector<InterfaceRecord> ReadSystemInterfaces(std::string* error = nullptr);

// ReachabilityOf(ReadSystemInterfaces()): kNotReachable when the interfaces
// cannot be read.
NetworkReachability ReachabilityFromInterfaces();

}  // namespace ts
