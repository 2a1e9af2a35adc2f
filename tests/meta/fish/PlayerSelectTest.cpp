/*
 * Loads the first stage with different chosen fish and checks which one the run really plays. The
 * choice goes in through PassData before the scene loads, and the result is read from the Player
 * object after one frame, when the bodies of the other fish must be gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "meta/fish/PlayerSelect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/player/PlayerManager.h"
#include "scenes/stage/StageScenes.h"

namespace {

class PlayerSelectTest : public game_test::ManagersFixture {
 protected:
  // The first stage's run with `fish` chosen, after its first frame.
  plat::GameObject& RunWith(const std::string& fish) {
    // The choice has to stand before the scene loads, because the fish is picked while the run
    // starts.
    game::PassData::Instance->fishSelected = fish;
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.Frames(1);
    return *engine().FindWithTag("Player");
  }
  static std::vector<std::string> Bodies(const plat::GameObject& fish) {
    std::vector<std::string> pictures;
    for (const plat::GameObject* child : fish.Children()) {
      if (child->Name() == "body") pictures.push_back(child->GetComponent<plat::SpriteRenderer>()->picture);
    }
    return pictures;
  }
};

TEST_F(PlayerSelectTest, TheRunKeepsOnlyTheChosenFishsBodyByItsBodyIndex) {
  struct Case {
    const char* chosen;
    int index;
    const char* body;
    const char* name;  // the fish the run plays
  };
  // These indexes are the run's own body order, not the shop's: origamiFish is 1 here but 2 in the
  // fish tab. An unknown or empty id falls back to FishyBoy.
  const Case cases[] = {
      {"FishyBoy", 0, "art/fish/fishyboy_body", "FishyBoy"},
      {"origamiFish", 1, "art/fish/origamifish_body", "origamiFish"},
      {"fishBoy2", 2, "art/fish/fishboy2_body", "fishBoy2"},
      {"yellowTang", 6, "art/fish/yellowtang_body", "yellowTang"},
      {"goldfish", 0, "art/fish/fishyboy_body", "FishyBoy"},
      {"", 0, "art/fish/fishyboy_body", "FishyBoy"},
  };
  for (const Case& c : cases) {
    plat::GameObject& fish = RunWith(c.chosen);
    EXPECT_EQ(fish.GetComponent<game::PlayerSelect>()->idx, c.index) << c.chosen;
    // Comparing the whole list also fails when a second body is left over.
    EXPECT_EQ(Bodies(fish), std::vector<std::string>{c.body}) << c.chosen;
    EXPECT_EQ(fish.Name(), c.name);
    EXPECT_EQ(fish.GetComponent<game::PlayerManager>()->subRenderer->picture, c.body);
  }
}

}  // namespace
