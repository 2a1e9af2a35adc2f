/*
 * Checks that a TCP ping settles as answered or failed, and that an address it can't use opens no
 * socket. The live tests take a port from LoopbackListener, start a ping on it, poll it with
 * Settle and then read its two flags and its time. OpenDescriptors counts the process's open files
 * before and after, which exposes a socket left open or opened for nothing. The recording backend
 * is held to the same rule for an empty address as the real one.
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
#include "support/CaseNames.h"
#include "support/LogCapture.h"

namespace {

using testing_support::LoopbackListener;

// Asks the ping once per simulated frame until it settles (or a generous limit passes).
void Settle(plat::Ping& ping) {
  // The limit keeps a ping that never settles from hanging the run: both flags are then still
  // false, and the caller's expectations fail instead.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ping.IsDone() && !ping.HasFailed() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Counts the entries of /proc/self/fd, so it needs Linux. Reading that folder takes a descriptor
// of its own, which is in the count each time and cancels out when two counts are compared.
std::size_t OpenDescriptors() {
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST(TcpPing, AnOpenLoopbackPortAnswers) {
  const LoopbackListener port(LoopbackListener::Kind::Listening);
  // Without a bound port the address would end in port 0, and the test would say nothing about the
  // ping.
  ASSERT_TRUE(port.Ready());
  plat::TcpReachability network;
  auto ping = network.StartPing(port.Address());
  ASSERT_NE(ping, nullptr);
  Settle(*ping);
  EXPECT_TRUE(ping->IsDone());
  EXPECT_FALSE(ping->HasFailed());
  EXPECT_GE(ping->Time(), 0);
}

TEST(TcpPing, AClosedLoopbackPortNeverAnswers) {
  // The port stays bound for the whole test, so no other process can start answering on it.
  const LoopbackListener port(LoopbackListener::Kind::Refusing);
  ASSERT_TRUE(port.Ready());
  plat::TcpReachability network;
  auto ping = network.StartPing(port.Address());
  ASSERT_NE(ping, nullptr);
  Settle(*ping);
  EXPECT_TRUE(ping->HasFailed());
  EXPECT_FALSE(ping->IsDone());
  // A failed ping reports -1, which can't be mistaken for an answer within 0 ms.
  EXPECT_EQ(ping->Time(), -1);
}

TEST(TcpPing, TheSocketClosesOnceTheAnswerIsKnown) {
  const LoopbackListener port(LoopbackListener::Kind::Listening);
  plat::TcpReachability network;
  // Counted after the listener is made, so its socket is in both counts and only the ping's can
  // make a difference.
  const auto before = OpenDescriptors();
  auto ping = network.StartPing(port.Address());
  Settle(*ping);
  EXPECT_TRUE(ping->IsDone());
  // The ping object is still alive here, so the socket must go when the answer comes, not when the
  // ping is destroyed.
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(TcpPing, AnEmptyAddressSendsNothing) {
  plat::TcpReachability network;
  const auto before = OpenDescriptors();
  testing_support::LogCapture log;
  EXPECT_EQ(network.StartPing(""), nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
  // An empty address is refused silently, unlike the malformed ones below, which log a line.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(RecordingReachability, AnEmptyAddressIsNotPinged) {
  plat::RecordingReachability network;
  network.answerMs = 20;
  EXPECT_EQ(network.StartPing(""), nullptr);
  EXPECT_TRUE(network.pinged.empty());
  EXPECT_TRUE(network.StartPing("127.0.0.1:9")->IsDone());
  // Only the second address is listed, so the empty one was turned away before it was recorded.
  EXPECT_EQ(network.pinged, std::vector<std::string>{"127.0.0.1:9"});
}

struct UnusableAddress {
  const char* name;
  const char* address;
};

class UnusableAddresses : public testing::TestWithParam<UnusableAddress> {};

// Names are refused too: resolving one would wait on, and send, a lookup.
TEST_P(UnusableAddresses, AreRefusedWithoutSending) {
  plat::TcpReachability network;
  const auto before = OpenDescriptors();
  testing_support::LogCapture log;
  EXPECT_EQ(network.StartPing(GetParam().address), nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
  // Exactly one line per refusal tells the developer about the bad address without flooding the
  // log.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// The port rows sit around the limits: 65535 is the largest port, so 65536 fails by one, and 0
// can't be connected to. "053" is refused although its value is in range, so only plain decimal
// digits pass. "::1:53" is itself a valid IPv6 address, which is why brackets are needed to set a
// port apart.
INSTANTIATE_TEST_SUITE_P(Table, UnusableAddresses,
                         testing::Values(UnusableAddress{"LocalName", "localhost:80"},
                                         UnusableAddress{"Name", "name.example:53"},
                                         UnusableAddress{"NoPort", "127.0.0.1"},
                                         UnusableAddress{"EmptyPort", "127.0.0.1:"},
                                         UnusableAddress{"NoHost", ":53"},
                                         UnusableAddress{"PortByName", "127.0.0.1:http"},
                                         UnusableAddress{"PortFarTooLarge", "127.0.0.1:99999"},
                                         UnusableAddress{"PortOneTooLarge", "127.0.0.1:65536"},
                                         UnusableAddress{"PortZero", "127.0.0.1:0"},
                                         UnusableAddress{"PortWithPlus", "127.0.0.1:+53"},
                                         UnusableAddress{"PortWithSpace", "127.0.0.1: 53"},
                                         UnusableAddress{"PortWithLeadingZero", "127.0.0.1:053"},
                                         UnusableAddress{"Ipv6WithoutBrackets", "::1:53"},
                                         UnusableAddress{"Ipv6WithoutPort", "[::1]"},
                                         UnusableAddress{"Ipv6Unclosed", "[::1:53"},
                                         UnusableAddress{"EmptyBrackets", "[]:53"},
                                         UnusableAddress{"TwoPorts", "1.2.3.4:5:6"}),
                         testing_support::ByCaseName);

}  // namespace
