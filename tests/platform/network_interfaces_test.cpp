// Reachability from the system's network interfaces: the decision over
// interface records, the system read, and the headless backend's source.
#include "platform/linux/network_interfaces.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"

namespace ts {
namespace {

using Family = InterfaceRecord::Family;

// Builds interface records by hand and checks the reachability decided from them, then holds the
// live system read against the same decision, and last checks how the headless backend picks
// between a fixed answer and a source function. The small helpers start from an interface that is
// up and running and change flags on a copy, so a row differs from a usable interface only in what
// it is about. Address bytes are written from the front of the array, and there must be no more of
// them than it holds.
InterfaceRecord Up(const char* name, Family family, std::initializer_list<int> bytes) {
  InterfaceRecord record;
  record.name = name;
  record.up = true;
  record.running = true;
  record.family = family;
  std::size_t i = 0;
  for (int byte : bytes) record.address[i++] = static_cast<std::uint8_t>(byte);
  return record;
}

InterfaceRecord Loopback(Family family, std::initializer_list<int> bytes) {
  InterfaceRecord record = Up("lo", family, bytes);
  record.loopback = true;
  return record;
}

// Takes its record by value, so the shared kLanV4 stays as it is. Both flags are cleared here;
// NotRunning leaves up set, so that running is also tested by itself.
InterfaceRecord Down(InterfaceRecord record) {
  record.up = false;
  record.running = false;
  return record;
}

InterfaceRecord NotRunning(InterfaceRecord record) {
  record.running = false;
  return record;
}

const InterfaceRecord kLanV4 = Up("eth0", Family::kIPv4, {192, 168, 1, 20});
// An address in fe80::/10, which reaches no further than its own link and so must not count as a
// connection.
const InterfaceRecord kLinkLocalV6 =
    Up("eth0", Family::kIPv6, {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 0, 0, 0, 0, 1});

struct InterfaceCase {
  const char* name;
  std::vector<InterfaceRecord> interfaces;
  NetworkReachability expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InterfaceCase. Failures then show the row's name rather than its raw bytes.
void PrintTo(const InterfaceCase& c, std::ostream* out) {
  *out << c.name;
}

class Reachability : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(Reachability, FollowsTheInterfaces) {
  EXPECT_EQ(ReachabilityOf(GetParam().interfaces), GetParam().expected);
}

constexpr auto kNot = NetworkReachability::kNotReachable;
constexpr auto kLan = NetworkReachability::kViaLocalArea;

INSTANTIATE_TEST_SUITE_P(
    Cases, Reachability,
    ::testing::Values(
        InterfaceCase{"NoInterfaces", {}, kNot},
        InterfaceCase{"LoopbackOnly",
                      {Loopback(Family::kIPv4, {127, 0, 0, 1}),
                       Loopback(Family::kIPv6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
                      kNot},
        InterfaceCase{
            "LoopbackFlagWinsOverARoutableAddress", {Loopback(Family::kIPv4, {10, 0, 0, 1})}, kNot},
        InterfaceCase{"DownInterface", {Down(kLanV4)}, kNot},
        InterfaceCase{"UpButNotRunning", {NotRunning(kLanV4)}, kNot},
        InterfaceCase{"UpWithoutAddress", {Up("eth0", Family::kNone, {})}, kNot},
        InterfaceCase{
            "UpWithOnlyALinkLayerAddress", {Up("eth0", Family::kOther, {2, 0, 0, 1})}, kNot},
        InterfaceCase{"UpWithIPv4", {kLanV4}, kLan},
        InterfaceCase{"UpWithIPv4AmongOthers",
                      {Loopback(Family::kIPv4, {127, 0, 0, 1}), Up("eth0", Family::kNone, {}),
                       Down(Up("wlan0", Family::kIPv4, {10, 1, 2, 3})), kLinkLocalV6, kLanV4},
                      kLan},
        InterfaceCase{
            "UpWithIPv4LinkLocalOnly", {Up("eth0", Family::kIPv4, {169, 254, 7, 9})}, kNot},
        InterfaceCase{
            "UpWithIPv4NextToLinkLocal", {Up("eth0", Family::kIPv4, {169, 253, 7, 9})}, kLan},
        InterfaceCase{"UpWithAllZeroIPv4", {Up("eth0", Family::kIPv4, {0, 0, 0, 0})}, kNot},
        InterfaceCase{"LoopbackAddressOnAnotherInterface",
                      {Up("dummy0", Family::kIPv4, {127, 0, 0, 2})},
                      kNot},
        InterfaceCase{"UpWithIPv6LinkLocalOnly", {kLinkLocalV6}, kNot},
        InterfaceCase{
            "UpWithIPv6LinkLocalUpperEnd",
            {Up("eth0", Family::kIPv6, {0xfe, 0xbf, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
            kNot},
        InterfaceCase{
            "UpWithIPv6JustPastLinkLocal",
            {Up("eth0", Family::kIPv6, {0xfe, 0xc0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
            kLan},
        InterfaceCase{"UpWithIPv6Global",
                      {Up("eth0", Family::kIPv6,
                          {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42})},
                      kLan},
        InterfaceCase{
            "UpWithIPv6UniqueLocal",
            {Up("eth0", Family::kIPv6, {0xfd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7})},
            kLan},
        InterfaceCase{
            "UpWithIPv6LoopbackAddress",
            {Up("dummy0", Family::kIPv6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
            kNot},
        InterfaceCase{"UpWithAllZeroIPv6", {Up("eth0", Family::kIPv6, {})}, kNot},
        InterfaceCase{"IPv6EndingInOneIsNotLoopback",
                      {Up("eth0", Family::kIPv6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1})},
                      kLan}),
    [](const auto& info) { return info.param.name; });

// The system read: whatever the machine's network, the records are well formed
// and the public answer is the decision over them.
TEST(SystemInterfaces, ReadAndDecideAgree) {
  std::string error;
  const std::vector<InterfaceRecord> interfaces = ReadSystemInterfaces(&error);
  // A failed read ends the test here, since an empty list would otherwise pass the checks below
  // without showing anything.
  ASSERT_EQ(error, "");
  for (const InterfaceRecord& record : interfaces) EXPECT_FALSE(record.name.empty());
  // The left side is given no records, so the comparison relies on the interfaces staying the same
  // between the two calls.
  EXPECT_EQ(ReachabilityFromInterfaces(), ReachabilityOf(interfaces));
}

TEST(SystemInterfaces, LoopbackIsListedAsLoopback) {
  bool sawLoopbackAddress = false;
  for (const InterfaceRecord& record : ReadSystemInterfaces()) {
    if (record.family == Family::kIPv4 && record.address[0] == 127) {
      sawLoopbackAddress = true;
      EXPECT_TRUE(record.loopback) << record.name;
    }
  }
  // Without such an address the loop has checked nothing, so the test reports itself as skipped
  // rather than passed.
  if (!sawLoopbackAddress) GTEST_SKIP() << "this machine has no IPv4 loopback address";
}

TEST(HeadlessReachability, TheSourceIsAskedAtEveryQuery) {
  HeadlessBackend backend;
  NetworkReachability answer = NetworkReachability::kNotReachable;
  int asked = 0;
  // The lambda captures by reference, so the later change to answer shows only if the backend
  // calls it again. A remembered answer would fail the second query and leave asked at 1; a call
  // made while setting the source would bring it to 3.
  backend.SetReachabilitySource([&] {
    ++asked;
    return answer;
  });
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kNotReachable);
  answer = NetworkReachability::kViaCarrier;
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kViaCarrier);
  EXPECT_EQ(asked, 2);
}

TEST(HeadlessReachability, TheLastOneSetWins) {
  HeadlessBackend backend;
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kViaLocalArea);
  backend.SetReachabilitySource([] { return NetworkReachability::kNotReachable; });
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kNotReachable);
  // Setting a fixed answer must displace the source set before it, or this query would still give
  // kNotReachable.
  backend.SetInternetReachability(NetworkReachability::kViaCarrier);
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kViaCarrier);
  backend.SetReachabilitySource([] { return NetworkReachability::kNotReachable; });
  // Taking the source away uncovers the last fixed answer, kViaCarrier, not the kViaLocalArea that
  // a new backend starts with.
  backend.SetReachabilitySource(nullptr);
  EXPECT_EQ(backend.internetReachability(), NetworkReachability::kViaCarrier);
}

}  // namespace
}  // namespace ts
