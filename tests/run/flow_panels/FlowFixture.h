/*
 * Builds a run with its panels for the tests that derive from it, and gives them pointers to its
 * parts and short helpers to pass time and read state. BuildRun has to come first: it fills the
 * save record and the stage choice, makes the objects, runs a frame and then looks up the panels'
 * parts. Until then the part pointers are null. They point at objects and components held by the
 * engine, so the fixture does not free them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CoinDuckManager.h"
#include "run/flow/EscKeyManager.h"
#include "core/ManagersFixture.h"
#include "core/SceneNames.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Label.h"
#include "run/flow/FinishedPanel.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/PowerupManager.h"
#include "run/flow/RanOutHandler.h"
#include "run/flow/RanOutPanel.h"
#include "run/flow/SlowDownTime.h"
#include "run/missions/MissionManager.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/stage/PanelsContent.h"

namespace flow_test {

// A run on the null backend with the panels as the stage scenes build them (AddRunPanels): the
// wallet, progression, shared sound source, health bar, camera and fish that a stage provides,
// then the shield, keeper, power-ups, pause, ran-out and finish panels and the mission board.
// The stage is "arthurLake"; the tutorial of a very first run is already seen.
class FlowFixture : public game_test::ManagersFixture {
 protected:
  // 64 frames add up to exactly one second, so waits counted in frames gather no rounding error.
  static constexpr double kFrame = 1.0 / 64.0;  // exact in binary

  FlowFixture() { scene_.SetFrameSeconds(kFrame); }

  // `coins` is the saved balance the run starts with.
  void BuildRun(int coins = 200) {
    // The record and the choices are written before any object below exists, so whatever reads
    // them at start-up finds these values.
    Record().CoinAmount = coins;
    Record().isFirstTimeOpen = false;
    game::PassData::Instance->stageSelected = "arthurLake";
    game::PassData::Instance->gun1Selected = "gun1";
    game::PassData::Instance->gun2Selected = "";
    // The map, the hall and the stages are registered as empty scenes, so a control that leaves
    // the run has a scene to load and a test can check its name without building the real one.
    RegisterEmptyScene(std::string(game::SceneNames::kMap));
    RegisterEmptyScene(std::string(game::SceneNames::kHall));
    for (const game::StageInfo& stage : game::StageTable::All()) RegisterEmptyScene(std::string(stage.scene));

    scenes::RunPanelsHost host;
    wallet_ = &scenes::kit::AddWallet(engine());
    Tagged("gprog").AddComponent<game::GameplayProgression>();
    Tagged("AudioMan").AddComponent<plat::SoundSource>();
    MakeHealthbar();
    host.camera = &Tagged("MainCamera");
    host.camera->AddComponent<plat::Camera>();
    host.fish = &MakeFish();
    host.fade = &scenes::kit::AddFade(engine());
    host.music = &scenes::kit::AddMusic(engine(), "music_run");
    // The fade and the music are dereferenced here, so both have to be made first.
    escKey_ = &scenes::kit::AddEscKey(engine(), "gameplay", *host.fade, *host.music);
    host.stageText = "arthurLake";
    scenes::AddRunPanels(engine(), host);
    scene_.Frames(1);
    // Comes after AddRunPanels because it looks up what that call built, and it dereferences
    // several results without a check.
    FindParts();
  }

  plat::GameObject& Tagged(const std::string& tag) {
    plat::GameObject& object = engine().CreateObject(tag);
    object.SetTag(tag);
    return object;
  }
  // Gives null when no object has the tag, whereas Object below dereferences the lookup at once
  // and needs the tag to exist.
  template <class T>
  T* On(const char* tag) {
    plat::GameObject* object = engine().FindWithTag(tag, true);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  plat::GameObject& Object(const char* tag) { return *engine().FindWithTag(tag, true); }
  // False both for a missing object and for one hidden by itself or by a parent, so a test that
  // expects false cannot tell these apart.
  bool Shown(const plat::ObjectRef& object) const { return object && object->ActiveInHierarchy(); }
  bool Shown(const char* tag) { return Shown(engine().FindWithTag(tag, true)); }
  plat::GameObject* Named(const char* name) { return engine().FindByName(name, true); }

  void Frames(std::uint64_t count) { scene_.Frames(count); }
  void RealSeconds(double seconds) { scene_.RealSeconds(seconds); }
  float Scale() { return engine().TimeScale(); }

  // A hit of 100 takes the fish from full health to 0; `panel` is 2 for the buy panel and 1 for
  // the free one.
  void RunOutOfHealth(int panel) {
    // The panel is chosen before the hit, since the hit is what sets off the run-out.
    health_->RandomizeHealth = panel;
    health_->ReduceHealth(100.0f);
    // The wait lets the panel come up, so a test can accept or refuse on it straight after this
    // call.
    RealSeconds(1.0);
  }

  // The wallet, back key, health bar and fish pointers are set while BuildRun makes those objects;
  // the others are set by FindParts.
  game::CoinDuckManager* wallet_ = nullptr;
  game::EscKeyManager* escKey_ = nullptr;
  game::GameplayProgression* gprog_ = nullptr;
  game::HealthbarScript* health_ = nullptr;
  game::PlayerManager* fish_ = nullptr;
  game::SlowDownTime* keeper_ = nullptr;
  game::PauseTheGame* pause_ = nullptr;
  game::PowerupManager* powerups_ = nullptr;
  game::RanOutPanel* buy_ = nullptr;
  game::RanOutPanel* free_ = nullptr;
  game::FinishedPanel* finish_ = nullptr;
  game::MissionManager* missions_ = nullptr;
  plat::GameObject* shield_ = nullptr;
  plat::BoxBlurEffect* blur_ = nullptr;

 private:
  void MakeHealthbar() {
    plat::GameObject& bar = Tagged("Healthbar");
    health_ = &bar.AddComponent<game::HealthbarScript>();
    auto& animator = bar.AddComponent<plat::Animator>();
    for (const char* state : {"healthbarAttacked", "healthbarAlmostDie", "healthbarIdle"}) animator.AddState(state);
    // The label is a child object of the bar, and the health script is handed its address here.
    health_->healthbarValue = &engine().CreateObject("value", &bar).AddComponent<plat::Label>();
  }

  plat::GameObject& MakeFish() {
    plat::GameObject& fish = Tagged("Player");
    // The object has the tag "Player" but the name "FishyBoy", so a lookup by tag and one by name
    // need different strings.
    fish.SetName("FishyBoy");
    fish.AddComponent<game::GunMechanism>();
    fish_ = &fish.AddComponent<game::PlayerManager>();
    fish.AddComponent<plat::Animator>().AddState("FishBoy_damage");
    fish.AddComponent<plat::CircleCollider2D>(0.4f).isTrigger = true;
    fish.transform().position = {-5.0f, 0.0f, 0.0f};
    return fish;
  }

  void FindParts() {
    // Set after the first frame, so nothing done in that frame can overwrite it.
    fish_->playerState = game::PlayerState::Disabled;  // held still: the panels are under test
    gprog_ = On<game::GameplayProgression>("gprog");
    keeper_ = On<game::SlowDownTime>("TimeScaleManager");
    pause_ = On<game::PauseTheGame>("PauseManager");
    buy_ = On<game::RanOutPanel>("RanOutPanelBuy");
    free_ = On<game::RanOutPanel>("RanOutPanelFree");
    shield_ = &Object("playerShield");
    blur_ = Object("MainCamera").GetComponent<plat::BoxBlurEffect>();
    // The power-ups and the missions are found by component type and the finish panel by object
    // name, unlike the parts above, which are found by tag. Renaming "GameOverPanel" would leave
    // the lookup below with nothing to dereference.
    powerups_ = engine().FindComponent<game::PowerupManager>();
    missions_ = engine().FindComponent<game::MissionManager>();
    finish_ = Named("GameOverPanel")->GetComponent<game::FinishedPanel>();
  }
};

}  // namespace flow_test
