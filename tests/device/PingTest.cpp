/*
 * Checks the reachability probe, which opens a TCP connection to a numeric address and port and
 * reports whether it was answered. StartPing returns a ping to be asked until it is done or has
 * failed, or null when the address cannot be used. Listeners on the loopback interface stand for a
 * host that answers and one that refuses, so nothing leaves the machine. Counting open descriptors
 * shows that sockets are closed again, or were not opened at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include "device/LoopbackListener.h"
#include "platform/device/desktop/TcpReachability.h"
#include "platform/device/recording/RecordingReachability.h"
#include "support/LogCapture.h"

namespace {

using testing_support::LoopbackListener;

// Asks the ping once per simulated frame until it settles (or a generous limit passes).
void Settle(plat::Ping& ping) {
  // The steady clock is not moved by changes to the system time. If the limit passes, the ping is
  // left neither done nor failed, and the caller's own checks then report it.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ping.IsDone() && !ping.HasFailed() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::size_t OpenDescriptors() {
  // Linux lists a process's open descriptors here. Reading the folder takes a descriptor too, but
  // it is counted in each call alike, so two results can be compared.
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST(TcpPing, AnOpenLoopbackPortAnswers) {
  const LoopbackListener port(LoopbackListener::Kind::Listening);
  ASSERT_TRUE(port.Ready());
  plat::TcpReachability network;
  auto ping = network.StartPing(port.Address());
  ASSERT_NE(ping, nullptr);
  Settle(*ping);
  EXPECT_TRUE(ping->IsDone());
  EXPECT_FALSE(ping->HasFailed());
  // Zero is a valid time, since a loopback answer can take less than a millisecond; -1 is the
  // value of a ping that failed.
  EXPECT_GE(ping->Time(), 0);
}

TEST(TcpPing, AClosedLoopbackPortNeverAnswers) {
  const LoopbackListener port(LoopbackListener::Kind::Refusing);
  ASSERT_TRUE(port.Ready());
  plat::TcpReachability network;
  auto ping = network.StartPing(port.Address());
  ASSERT_NE(ping, nullptr);
  Settle(*ping);
  EXPECT_TRUE(ping->HasFailed());
  EXPECT_FALSE(ping->IsDone());
  EXPECT_EQ(ping->Time(), -1);
}

TEST(TcpPing, TheSocketClosesOnceTheAnswerIsKnown) {
  const LoopbackListener port(LoopbackListener::Kind::Listening);
  plat::TcpReachability network;
  // Counted after the listener has opened its own socket, so only the ping's socket can change the
  // number.
  const auto before = OpenDescriptors();
  auto ping = network.StartPing(port.Address());
  Settle(*ping);
  EXPECT_TRUE(ping->IsDone());
  // The ping object is still alive here, so its socket was closed on getting the answer and not by
  // the destructor.
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(TcpPing, AnEmptyAddressSendsNothing) {
  plat::TcpReachability network;
  const auto before = OpenDescriptors();
  testing_support::LogCapture log;
  EXPECT_EQ(network.StartPing(""), nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
  // An empty address means probing is turned off, so unlike a malformed one it is not logged.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(RecordingReachability, AnEmptyAddressIsNotPinged) {
  plat::RecordingReachability network;
  network.answerMs = 20;
  EXPECT_EQ(network.StartPing(""), nullptr);
  EXPECT_TRUE(network.pinged.empty());
  // The recorder answers at once, with no waiting between the start and the check. The list below
  // holds only this address, so the empty one was not recorded.
  EXPECT_TRUE(network.StartPing("127.0.0.1:9")->IsDone());
  EXPECT_EQ(network.pinged, std::vector<std::string>{"127.0.0.1:9"});
}

class UnusableAddresses : public testing::TestWithParam<const char*> {};

// Names are refused too: resolving one would wait on, and send, a lookup.
TEST_P(UnusableAddresses, AreRefusedWithoutSending) {
  plat::TcpReachability network;
  const auto before = OpenDescriptors();
  testing_support::LogCapture log;
  EXPECT_EQ(network.StartPing(GetParam()), nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Ports run from 1 to 65535 in plain digits, so 0, 65536 and 99999 are refused, and so are "+53",
// " 53" and "053", which a lenient number parser would read as 53. "::1:53" is refused because,
// without brackets, the port cannot be told from the rest of the IPv6 address.
INSTANTIATE_TEST_SUITE_P(Table, UnusableAddresses,
                         testing::Values("localhost:80", "name.example:53", "127.0.0.1", "127.0.0.1:", ":53",
                                         "127.0.0.1:http", "127.0.0.1:99999", "127.0.0.1:65536",
                                         "127.0.0.1:0", "127.0.0.1:+53", "127.0.0.1: 53", "127.0.0.1:053", "::1:53", "[::1]", "[::1:53",
                                         "[]:53", "1.2.3.4:5:6"));

}  // namespace
