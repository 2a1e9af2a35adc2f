#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/UiSystem.h"
#include "run/player/HealthbarScript.h"
#include "scenes/Scenes.h"
#include "services/GameLanguage.h"
#include "support/CaseNames.h"
#include "support/TextRecorder.h"

namespace {

// What the walk does next: press a shown control, let time pass, or take the fish's health.
struct Step {
  enum class Kind { Tap, Wait, RunOut, RunOutBuy } kind;
  const char* control = "";
  double seconds = 0.0;
};

Step Tap(const char* control) { return {Step::Kind::Tap, control, 0.0}; }
Step Wait(double seconds) { return {Step::Kind::Wait, "", seconds}; }

enum class Save { Fresh, Stocked, FirstRun, GoalReached, KeyCaps };

struct Walk {
  const char* name;
  const char* scene;
  Save save;
  std::vector<Step> steps;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// A line a player reads: it has a letter. Numbers, signs and amounts ("120", "x3" aside) carry
// none; the language control's caption is each language's own name, never translated.
bool Readable(const std::string& line) {
  if (std::none_of(line.begin(), line.end(), [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; })) return false;
  const auto names = game::GameLanguage::All();
  return std::none_of(names.begin(), names.end(), [&line](const game::Language& l) { return line == l.name; });
}

// Every word of the line with a letter in it is marked: the pseudo-language marks each word, so a
// text wrapped onto more lines still shows its marks, and a word put beside a marked text in code
// ("Not enough " + a marked "coins") shows without one.
bool Marked(const std::string& line) {
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (Readable(word) && !(word.starts_with("«") && word.ends_with("»"))) return false;
  }
  return true;
}

class PseudoLanguage : public game_test::ManagersFixture, public testing::WithParamInterface<Walk> {
 protected:
  void Prepare(Save save) {
    Record().isFirstTimeOpen = save == Save::FirstRun;
    if (save == Save::Stocked || save == Save::GoalReached) {
      Record().CoinAmount = 50000;
      Record().DuckAmount = 5000;
      Record().fish2_unlocked = true;
      Record().gun2_unlocked = true;
      Record().gun2SlotUnlocked = true;
      Record().powerupHealthAmount = 9;  // the shop's heart control is full
    }
    if (save == Save::GoalReached) Record().gamePlayed = 1;  // "played one game" is paid where it is seen
    engine().System<plat::UiSystem>().keyCaps = save == Save::KeyCaps;  // a window played with keys
  }

  void Do(const Step& step) {
    switch (step.kind) {
      case Step::Kind::Tap: {
        const plat::GameObject* control = engine().FindByName(step.control);
        ASSERT_NE(control, nullptr) << step.control;
        const auto rect = plat::ControlOnScreen(engine(), *control);
        ASSERT_TRUE(rect.has_value()) << step.control << " is not on screen";
        engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
        engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
        scene_.RealSeconds(1.5);
        break;
      }
      case Step::Kind::Wait: scene_.RealSeconds(step.seconds); break;
      case Step::Kind::RunOut:
      case Step::Kind::RunOutBuy: {
        auto& health = *engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>();
        health.RandomizeHealth = step.kind == Step::Kind::RunOutBuy ? 2 : 1;
        health.ReduceHealth(200.0f);
        scene_.RealSeconds(2.0);
        break;
      }
    }
  }
};

// Drawn in the pseudo-language, whose every text is the English one with each word in «», every
// scene and panel shows only texts from the catalogue: a text put together in code, or one that was never
// marked for the catalogue, shows unmarked and is named here.
TEST_P(PseudoLanguage, EveryTextAPlayerReadsComesFromTheCatalogue) {
  const Walk& walk = GetParam();
  ASSERT_TRUE(game::GameLanguage::Show(engine(), "pseudo"));
  Prepare(walk.save);
  auto recorder = std::make_unique<testing_support::TextRecorder>();
  const testing_support::TextRecorder& drawn = *recorder;
  engine().input().Push({.type = plat::InputEvent::Type::Resized, .width = 1280, .height = 720});
  engine().System<plat::Renderer>().SetCanvas(std::move(recorder));
  scenes::RegisterScenes(engine());
  engine().LoadScene(walk.scene);
  scene_.RealSeconds(1.5);
  for (const Step& step : walk.steps) {
    Do(step);
    if (HasFatalFailure()) return;
  }
  ASSERT_FALSE(drawn.Lines().empty());
  std::vector<std::string> unmarked;
  for (const std::string& line : drawn.Lines()) {
    if (Readable(line) && !Marked(line)) unmarked.push_back(line);
  }
  EXPECT_TRUE(unmarked.empty()) << "shown outside the catalogue:\n  " << testing::PrintToString(unmarked);
}

const Walk kWalks[] = {
    {"start", "1Start", Save::Fresh, {}},
    {"title", "2Home", Save::Fresh, {Wait(5.0)}},
    {"hall", "3Hall", Save::Fresh, {}},
    {"hall settings", "3Hall", Save::Fresh, {Tap("settingsButton")}},
    {"hall settings tutorial", "3Hall", Save::Fresh, {Tap("settingsButton"), Tap("TutorialBtn")}},
    {"hall settings credits", "3Hall", Save::Fresh, {Tap("settingsButton"), Tap("CreditBtn")}},
    {"hall rate", "3Hall", Save::Fresh, {Tap("rateButton")}},
    {"hall gifts", "3Hall", Save::Fresh, {Tap("giftButton")}},
    {"hall gifts no video", "3Hall", Save::Fresh, {Tap("giftButton"), Tap("freeCoinsBtn")}},
    {"hall trophies", "3Hall", Save::Stocked, {Tap("trophyButton")}},
    {"shop", "4Shop", Save::Stocked, {}},
    {"shop goal reached", "4Shop", Save::GoalReached, {}},
    {"shop guns", "4Shop", Save::Stocked, {Tap("gunsButton")}},
    {"shop gun slots", "4Shop", Save::Stocked, {Tap("gunsButton"), Tap("gunSlotsBtn")}},
    {"shop egg", "4Shop", Save::Stocked, {Tap("eggButton")}},
    {"shop egg spin", "4Shop", Save::Stocked, {Tap("eggButton"), Tap("spinBtn"), Wait(6.0)}},
    {"shop power ups", "4Shop", Save::Stocked, {Tap("powerUpsButton")}},
    {"shop not enough", "4Shop", Save::Fresh, {Tap("powerUpsButton"), Tap("heartBuyBtn")}},
    {"map", "5Map", Save::Stocked, {}},
    {"map stage bought", "5Map", Save::Stocked, {Tap("buyWithCoins")}},
    {"run first", "6Gameplay_1PortOfSouthampton", Save::FirstRun, {Wait(4.0)}},
    {"run", "6Gameplay_2ArthurLake", Save::Fresh, {Wait(3.0)}},
    {"run with key caps", "6Gameplay_2ArthurLake", Save::KeyCaps, {Wait(3.0)}},
    {"run pause", "6Gameplay_3SphinxOase", Save::Fresh, {Tap("pauseBtn")}},
    {"run out buy", "6Gameplay_4SonOfKrakatoa", Save::Fresh, {{Step::Kind::RunOutBuy}, Tap("reviveBuyBtn")}},
    {"run out free", "6Gameplay_5FrozenIceCube", Save::Fresh, {{Step::Kind::RunOut}}},
    {"run finish", "6Gameplay_2ArthurLake", Save::Fresh, {{Step::Kind::RunOutBuy}, Tap("reviveDeclineBtn"), Wait(3.0)}},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, PseudoLanguage, testing::ValuesIn(kWalks), testing_support::ByCaseName);

}  // namespace
