/*
 * Runs the CheckInternet component in a scene of its own and checks when it pings, when it gives
 * up and what it then reports. Start puts a device with a chosen network and probe address into
 * the engine, adds the component and runs one frame, after which the tests read its public fields.
 * Most tests use a recording network with a scripted answer; the last ones send real TCP probes on
 * the loopback interface. In both, a null ping means that no probe is under way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/LoopbackListener.h"
#include "platform/device/Device.h"
#include "platform/device/Ping.h"
#include "platform/device/ScratchFolder.h"
#include "platform/device/desktop/TcpReachability.h"
#include "platform/device/recording/RecordingBackends.h"
#include "platform/device/recording/RecordingReachability.h"
#include "platform/engine/GameObject.h"
#include "services/CheckInternet.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

using game::CheckInternet;
using plat::NetworkReachability;
using testing_support::LoopbackListener;

// Sums of such steps carry no rounding error at these sizes, so the timeout falls on a definite
// frame: 320 frames are exactly 5 seconds.
constexpr double kFrame = 1.0 / 64.0;  // exact in binary
constexpr const char* kProbe = "127.0.0.1:9";

// A device on a local network whose pings are real TCP probes, so a loopback listener answers them.
class LoopbackNetwork : public plat::Reachability {
 public:
  // The answer is fixed because the component sends nothing on an unreachable network; the tests
  // thus work on a machine that is offline.
  NetworkReachability InternetReachability() override { return NetworkReachability::ViaLocalAreaNetwork; }

 private:
  std::unique_ptr<plat::Ping> Send(const std::string& address) override { return tcp_.StartPing(address); }

  plat::TcpReachability tcp_;
};

// A scene with nothing but the probe, on a device with the given network and probe address.
class ConnectivityProbe : public testing::Test {
 protected:
  ConnectivityProbe() : scene_({}, kFrame) {}

  // The device has to be in place before the component's first frame, which already reads the
  // network and the address. All backends but the network stay recording ones. On return one frame
  // has run, so game time is kFrame and a ping may be waiting or already settled.
  void Start(std::unique_ptr<plat::Reachability> network, std::string address) {
    auto backends = plat::RecordingBackends();
    backends.reachability = std::move(network);
    plat::Settings settings;
    settings.probeAddress = std::move(address);
    engine().AddSystem<plat::Device>(plat::StorageFolder(scratch_.Path()), std::move(settings), std::move(backends));
    probe_ = &engine().CreateObject("CheckInternet").AddComponent<CheckInternet>();
    scene_.Frames(1);
  }
  // The recording network: connected as given, its pings answering after `answerMs` or never.
  plat::RecordingReachability& StartRecorded(NetworkReachability network, std::optional<int> answerMs,
                                             std::string address = kProbe) {
    auto recorded = std::make_unique<plat::RecordingReachability>();
    recorded->network = network;
    recorded->answerMs = answerMs;
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays good for as long as the device keeps its network.
    plat::RecordingReachability& kept = *recorded;
    Start(std::move(recorded), std::move(address));
    return kept;
  }
  // Frames until the probe has been waiting just under `seconds` of game time.
  void WaitedJustUnder(double seconds) {
    // Stops when one more frame would reach the limit. For 5 seconds at scale 1 that is after a
    // wait of 319/64 = 4.984375 s, at scale 0.5 after 639/128 = 4.9921875 s. The scale must be
    // above zero, or game time stands still and the loop does not end.
    const double step = kFrame * static_cast<double>(engine().TimeScale());
    while (engine().time().gameTime + step - probe_->pingStartTime < seconds) scene_.Frames(1);
  }

  plat::Engine& engine() { return scene_.engine(); }

  // Declared before the scene, so it is destroyed after it and the folder outlives the device that
  // was given its path.
  plat::ScratchFolder scratch_;
  testing_support::SceneHarness scene_;
  CheckInternet* probe_ = nullptr;
};

// The network the device reports, whether a ping is then expected to go out, and the expected
// verdict.
struct NetworkCase {
  NetworkReachability network;
  bool pinged;
  bool reachable;
};

class OnEachNetwork : public ConnectivityProbe, public testing::WithParamInterface<NetworkCase> {};

TEST_P(OnEachNetwork, AnAnsweringProbeCountsAsOnline) {
  const NetworkCase& c = GetParam();
  const auto& network = StartRecorded(c.network, 30);
  // Start has run a single frame, so both the sending and the settling of the probe are expected
  // within it.
  EXPECT_EQ(network.pinged.size(), c.pinged ? 1u : 0u);
  EXPECT_EQ(probe_->internetConnectBool, c.reachable);
  EXPECT_EQ(probe_->ping, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, OnEachNetwork,
                         testing::Values(NetworkCase{NetworkReachability::NotReachable, false, false},
                                         NetworkCase{NetworkReachability::ViaCarrierDataNetwork, true, true},
                                         NetworkCase{NetworkReachability::ViaLocalAreaNetwork, true, true}),
                         [](const testing::TestParamInfo<NetworkCase>& c) {
                           switch (c.param.network) {
                             case NetworkReachability::NotReachable: return std::string("NotReachable");
                             case NetworkReachability::ViaCarrierDataNetwork: return std::string("ViaCarrierDataNetwork");
                             case NetworkReachability::ViaLocalAreaNetwork: return std::string("ViaLocalAreaNetwork");
                           }
                           // Needed for a value outside the enumerators, for which the switch
                           // returns nothing.
                           return std::string("Unknown");
                         });

TEST_F(ConnectivityProbe, TheProbeGoesToTheSettingsAddressAtSceneStart) {
  // Without an answer the ping stays open, and the address and start time can be looked at while
  // it waits.
  const auto& network = StartRecorded(NetworkReachability::ViaLocalAreaNetwork, std::nullopt, "10.0.0.1:53");
  EXPECT_EQ(network.pinged, std::vector<std::string>{"10.0.0.1:53"});
  EXPECT_EQ(probe_->pingAddress, "10.0.0.1:53");
  EXPECT_DOUBLE_EQ(probe_->pingStartTime, kFrame);  // the game time of the first frame
}

TEST_F(ConnectivityProbe, WithTheProbeOffNothingIsSentAndTheInternetCountsAsUnreachable) {
  // The network is connected and would answer, so an offline verdict can only come from no ping
  // being sent.
  const auto& network = StartRecorded(NetworkReachability::ViaLocalAreaNetwork, 30, "");
  EXPECT_TRUE(network.pinged.empty());
  EXPECT_FALSE(probe_->internetConnectBool);
  EXPECT_EQ(probe_->ping, nullptr);
}

// The real time is the 5 game seconds divided by the scale: 5 / 0.5 = 10.
struct TimeoutCase {
  float timeScale;
  double realSecondsToTimeout;
};

class UnansweredProbe : public ConnectivityProbe, public testing::WithParamInterface<TimeoutCase> {};

// The wait is on game time: slowed down it lasts longer in real time.
TEST_P(UnansweredProbe, TimesOutAfterFiveSecondsOfGameTime) {
  StartRecorded(NetworkReachability::ViaLocalAreaNetwork, std::nullopt);
  // Set after the first frame, so the ping starts at the same game time in both cases.
  engine().SetTimeScale(GetParam().timeScale);
  // Starting from true proves two things: waiting alone does not change the verdict, and the
  // timeout itself sets it to false.
  probe_->internetConnectBool = true;  // as an earlier answer would have left it
  const double realStart = engine().time().realTime;
  WaitedJustUnder(5.0);
  EXPECT_NE(probe_->ping, nullptr);
  EXPECT_TRUE(probe_->internetConnectBool);
  scene_.Frames(1);
  EXPECT_EQ(probe_->ping, nullptr);
  EXPECT_FALSE(probe_->internetConnectBool);
  // At scale 0.5 the wait takes 640 frames of 1/64 s, which is 10 s; the tolerance is two frames.
  EXPECT_NEAR(engine().time().realTime - realStart, GetParam().realSecondsToTimeout, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, UnansweredProbe, testing::Values(TimeoutCase{1.0f, 5.0}, TimeoutCase{0.5f, 10.0}),
                         [](const testing::TestParamInfo<TimeoutCase>& c) {
                           return testing_support::CaseName("TimeScale " + testing::PrintToString(c.param.timeScale));
                         });

// Real probes on the loopback interface: nothing leaves the machine.
TEST_F(ConnectivityProbe, ALoopbackListenerAnswersTheProbe) {
  // The listener is a local of the test, so it is there for the whole exchange; the address is
  // only asked for once it is ready.
  const LoopbackListener listener(LoopbackListener::Kind::Listening);
  ASSERT_TRUE(listener.Ready());
  Start(std::make_unique<LoopbackNetwork>(), listener.Address());
  // A local connection is accepted at once; the frames only give the kernel a moment.
  for (int frame = 0; frame < 100 && probe_->ping != nullptr; ++frame) {
    // The connection needs real time, not game time. At most 100 frames add 1.5625 s of game time,
    // far below the 5 s limit, so a ping that ends in this loop was not ended by the timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scene_.Frames(1);
  }
  EXPECT_EQ(probe_->ping, nullptr);
  EXPECT_TRUE(probe_->internetConnectBool);
}

TEST_F(ConnectivityProbe, ARefusedProbeIsSettledWithoutWaitingOutTheTimeout) {
  const LoopbackListener refusing(LoopbackListener::Kind::Refusing);
  ASSERT_TRUE(refusing.Ready());
  Start(std::make_unique<LoopbackNetwork>(), refusing.Address());
  for (int frame = 0; frame < 100 && probe_->ping != nullptr; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scene_.Frames(1);
  }
  EXPECT_EQ(probe_->ping, nullptr);
  EXPECT_FALSE(probe_->internetConnectBool);
  // The offline verdict is also what a timeout gives, so the clock is checked to tell a refusal
  // from one.
  EXPECT_LT(engine().time().gameTime, 5.0);
}

TEST_F(ConnectivityProbe, ANameIsNeverLookedUp) {
  // After the single frame of Start no ping may be left and the verdict is offline, whether or not
  // something listens on that port: a probe address has to be numeric.
  Start(std::make_unique<LoopbackNetwork>(), "localhost:80");
  EXPECT_EQ(probe_->ping, nullptr);
  EXPECT_FALSE(probe_->internetConnectBool);
}

}  // namespace
