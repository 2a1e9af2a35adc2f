/*
 * Checks that one game service handler survives scene changes and that its named operations arrive
 * at the device. The fixture registers a menu scene that adds the platform services and an empty
 * scene to leave for. Entering a scene loads it and runs a frame, after which the tests read the
 * static instance and the recorded service's counters.
 */
#include <gtest/gtest.h>

#include "core/ManagersFixture.h"
#include "platform/device/recording/RecordingGameService.h"
#include "platform/engine/GameObject.h"
#include "scenes/services/ServiceObjects.h"
#include "services/GPGHandler.h"

namespace {

using game::GPGHandler;

class GameServiceTest : public game_test::ManagersFixture {
 protected:
  GameServiceTest() {
    engine().RegisterScene("menu", [](plat::Engine& e) { scenes::services::AddPlatformServices(e); });
    RegisterEmptyScene("elsewhere");
  }

  plat::RecordingGameService& Service() {
    // A reference cast throws std::bad_cast if the device holds another kind of service, so a
    // wrong setup fails at once.
    return dynamic_cast<plat::RecordingGameService&>(engine().System<plat::Device>().gameService());
  }
  void Enter(const char* scene) {
    engine().LoadScene(scene);
    scene_.Frames(1);
  }
};

TEST_F(GameServiceTest, OneHandlerLivesThroughEverySceneChange) {
  Enter("menu");
  GPGHandler* first = GPGHandler::Instance;
  ASSERT_NE(first, nullptr);
  // Finding this id again later shows that the original object itself survived, not a replacement.
  const auto firstId = first->gameObject().Id();
  Enter("elsewhere");
  Enter("menu");  // brings a copy of its own, which goes at once
  EXPECT_EQ(GPGHandler::Instance, first);
  EXPECT_NE(engine().FindById(firstId), nullptr);
}

TEST_F(GameServiceTest, ALaterCopyRemovesItsOwnObject) {
  plat::GameObject& kept = engine().CreateObject("first");
  kept.AddComponent<GPGHandler>();
  plat::GameObject& extra = engine().CreateObject("second");
  extra.AddComponent<GPGHandler>();
  // Read before the frame, because that frame removes the object and leaves the reference
  // dangling.
  const auto extraId = extra.Id();
  scene_.Frames(1);
  EXPECT_EQ(&GPGHandler::Instance->gameObject(), &kept);
  EXPECT_TRUE(kept.Persistent());
  EXPECT_EQ(engine().FindById(extraId), nullptr);
}

// The operations are what a control names; sign-in and the achievements screen reach the device.
TEST_F(GameServiceTest, ControlsReachTheGameService) {
  Enter("menu");
  Service().signInSucceeds = false;  // a failed sign-in changes nothing
  // The result does not report how the sign-in went: it is true although the sign-in fails.
  EXPECT_TRUE(GPGHandler::Instance->Call("SignIn"));
  EXPECT_TRUE(GPGHandler::Instance->Call("ShowAchievementsUI"));
  EXPECT_EQ(Service().signInRequests, 1);
  EXPECT_EQ(Service().achievementScreens, 1);
  EXPECT_FALSE(GPGHandler::Instance->mWaitingForAuth);
}

TEST_F(GameServiceTest, NothingSignsInByItself) {
  Enter("menu");
  scene_.RealSeconds(2.0);
  EXPECT_EQ(Service().signInRequests, 0);
  EXPECT_EQ(Service().achievementScreens, 0);
}

}  // namespace
