/*
 * Decides from the machine's network interfaces whether anything beyond it can be reached.
 * ReadSystemInterfaces copies the system's list into plain records, ReachabilityOf looks for one
 * usable record, and IsRoutableAddress judges the address in it. Only the reading step touches the
 * system, so the decision can be run on records made by hand.
 */
#include "platform/linux/network_interfaces.h"

#include <cerrno>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace ts {

bool IsRoutableAddress(const InterfaceRecord& record) {
  const auto& a = record.address;
  switch (record.family) {
    case InterfaceRecord::Family::kIPv4:
      if (a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0) return false;  // 0.0.0.0
      if (a[0] == 127) return false;                                       // 127.0.0.0/8
      if (a[0] == 169 && a[1] == 254) return false;                        // 169.254.0.0/16
      return true;
    case InterfaceRecord::Family::kIPv6: {
      bool allZero = true;
      // Covers the first 15 bytes only; the last one then tells :: (0) and ::1 (1) from other
      // addresses.
      for (std::size_t i = 0; i < 15; ++i) allZero = allZero && a[i] == 0;
      if (allZero && (a[15] == 0 || a[15] == 1)) return false;  // :: and ::1
      // A /10 prefix is the first byte and the top two bits of the second, which 0xc0 keeps: fe9a
      // gives 0x80 and matches, fec0 gives 0xc0 and does not.
      if (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) return false;  // fe80::/10
      return true;
    }
    case InterfaceRecord::Family::kNone:
    case InterfaceRecord::Family::kOther:
      return false;
  }
  return false;
}

NetworkReachability ReachabilityOf(const std::vector<InterfaceRecord>& interfaces) {
  for (const InterfaceRecord& record : interfaces) {
    // All four conditions must hold for the same record; an interface that is up does not make up
    // for another one's address.
    if (record.up && record.running && !record.loopback && IsRoutableAddress(record)) {
      return NetworkReachability::kViaLocalArea;
    }
  }
  return NetworkReachability::kNotReachable;
}

std::vector<InterfaceRecord> ReadSystemInterfaces(std::string* error) {
  std::vector<InterfaceRecord> records;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    if (error != nullptr) *error = std::string("getifaddrs failed: ") + std::strerror(errno);
    return records;
  }
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    InterfaceRecord record;
    record.name = entry->ifa_name != nullptr ? entry->ifa_name : "";
    record.up = (entry->ifa_flags & IFF_UP) != 0;
#ifdef IFF_RUNNING
    record.running = (entry->ifa_flags & IFF_RUNNING) != 0;
#else
    record.running = true;
#endif
    record.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // getifaddrs gives a null address for an interface without one, so this test must come before
    // sa_family is read.
    if (entry->ifa_addr == nullptr) {
      record.family = InterfaceRecord::Family::kNone;
    } else if (entry->ifa_addr->sa_family == AF_INET) {
      record.family = InterfaceRecord::Family::kIPv4;
      sockaddr_in address;
      std::memcpy(&address, entry->ifa_addr, sizeof address);
      std::memcpy(record.address.data(), &address.sin_addr, 4);
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      record.family = InterfaceRecord::Family::kIPv6;
      sockaddr_in6 address;
      std::memcpy(&address, entry->ifa_addr, sizeof address);
      std::memcpy(record.address.data(), &address.sin6_addr, 16);
    } else {
      record.family = InterfaceRecord::Family::kOther;  // AF_PACKET and the like
    }
    records.push_back(std::move(record));
  }
  // The records hold their own copies of names and addresses, so the list can go.
  freeifaddrs(list);
  return records;
}

NetworkReachability ReachabilityFromInterfaces() {
  return ReachabilityOf(ReadSystemInterfaces());
}

}  // namespace ts
