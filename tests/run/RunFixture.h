#pragma once

#include <filesystem>
#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/FishMoveLeft.h"
#include "services/ManagerIklan.h"

namespace run_test {

// The pieces of a run that the player fish works with, on the null backend: the wallet and its
// hooks, the progression, the shared sound source, the health bar with its red overlay, the
// shield (down), and the fish "FishyBoy" with its gun slots, hurt state, effects and rocket control.
class RunFixture : public game_test::ManagersFixture {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  RunFixture() {
    scene_.SetFrameSeconds(kFrame);
    scene_.Frames(1);
  }

  // Builds the run; `gun2` is the second slot's gun ("" for none). Runs its first frame.
  void BuildRun(const std::string& gun2 = "") {
    game::PassData::Instance->gun1Selected = "gun1";
    game::PassData::Instance->gun2Selected = gun2;
    MakeWallet();
    MakeTagged("gprog").AddComponent<game::GameplayProgression>();
    MakeTagged("AudioMan").AddComponent<plat::SoundSource>();
    MakeHealthbar();
    MakeShield();
    MakeFish();
    scene_.Frames(1);
    fish_->playerState = game::PlayerState::Disabled;  // held still: only contacts and rockets are tried
    gprog_ = engine().FindWithTag("gprog")->GetComponent<game::GameplayProgression>();
  }

  plat::GameObject& MakeTagged(const std::string& tag) {
    plat::GameObject& object = engine().CreateObject(tag);
    object.SetTag(tag);
    return object;
  }

  // A swimmer or pickup standing still at (0, 0): its sprite, its straight motion and a state
  // for a taken coin and a hit duck.
  plat::GameObject& MakeBody(const std::string& tag, const std::string& name = "body") {
    plat::GameObject& body = engine().CreateObject(name);
    body.SetTag(tag);
    body.AddComponent<plat::SpriteRenderer>().picture = "art/swimmer/food_minnow";
    body.AddComponent<game::FishMoveLeft>().moveSpeed = 0.0f;
    auto& animator = body.AddComponent<plat::Animator>();
    animator.AddState("coinTake");
    animator.AddState("DuckHit");
    return body;
  }

  void GameSeconds(double seconds) {
    const double until = engine().time().gameTime + seconds;
    while (engine().time().gameTime < until - 1e-9) scene_.Frames(1);
  }
  // Until the health bar's count has surely ended.
  void AfterHealthCount() { GameSeconds(static_cast<double>(health_->CountDuration) + kFrame); }
  std::size_t Count(const char* tag) { return engine().FindAllWithTag(tag).size(); }
  static const std::string& StateOf(const plat::GameObject& object) {
    return object.GetComponent<plat::Animator>()->CurrentState();
  }

  game::PlayerManager* fish_ = nullptr;
  game::GunMechanism* guns_ = nullptr;
  game::HealthbarScript* health_ = nullptr;
  game::CoinDuckManager* wallet_ = nullptr;
  game::GameplayProgression* gprog_ = nullptr;
  plat::GameObject* redBlood_ = nullptr;
  plat::GameObject* shield_ = nullptr;
  plat::Label* healthText_ = nullptr;
  plat::Image* healthFill_ = nullptr;
  plat::Image* rocketFill_ = nullptr;

 private:
  void MakeWallet() {
    MakeTagged("AdsManager").AddComponent<game::ManagerIklan>();
    plat::GameObject& object = MakeTagged("CoinDuckManager");
    wallet_ = &object.AddComponent<game::CoinDuckManager>();
    wallet_->CoinText = &engine().CreateObject("coins", &object).AddComponent<plat::Label>();
    wallet_->DuckText = &engine().CreateObject("ducks", &object).AddComponent<plat::Label>();
  }

  void MakeHealthbar() {
    plat::GameObject& bar = MakeTagged("Healthbar");
    health_ = &bar.AddComponent<game::HealthbarScript>();
    auto& animator = bar.AddComponent<plat::Animator>();
    for (const char* state : {"healthbarAttacked", "healthbarAlmostDie", "healthbarIdle"}) animator.AddState(state);
    healthText_ = &engine().CreateObject("value", &bar).AddComponent<plat::Label>();
    healthFill_ = &engine().CreateObject("filler", &bar).AddComponent<plat::Image>();
    redBlood_ = &engine().CreateObject("RedBlood");
    redBlood_->AddComponent<plat::Animator>().AddState("redbloodanim_out");
    redBlood_->SetActive(false);
    health_->healthbarValue = healthText_;
    health_->healthbarFiller = healthFill_;
    health_->RedBlood = redBlood_;
  }

  void MakeShield() {
    shield_ = &MakeTagged("playerShield");
    auto& sprite = shield_->AddComponent<plat::SpriteRenderer>();
    sprite.picture = "art/world/shield_bubble";
    sprite.visible = false;
    shield_->AddComponent<plat::Animator>()
        .AddState("playerShieldDeactivated")
        .AtEnd(plat::SetTo(plat::ShownOf(sprite), false));
  }

  void MakeFish() {
    plat::GameObject& fish = MakeTagged("Player");
    fish.SetName("FishyBoy");
    guns_ = &fish.AddComponent<game::GunMechanism>();
    fish_ = &fish.AddComponent<game::PlayerManager>();
    fish.AddComponent<plat::Animator>().AddState("FishBoy_damage");
    fish.transform().position = {-5.0f, 0.0f, 0.0f};
    fish_->bloodParticle = &engine().AddTemplate({"blood", "Effect", {}});
    fish_->foodParticle = &engine().AddTemplate({"crumbs", "Effect", {}});
    fish_->coinParticle = &engine().AddTemplate({"sparkle", "Effect", {}});
    fish_->Kapow = &engine().AddTemplate({"kapow", "Effect", {}});
    fish_->rocketFalcon = &engine().AddTemplate({"rocket", "Falcon", {}});
    rocketFill_ = &engine().CreateObject("rocket control").AddComponent<plat::Image>();
    fish_->falconGunFillBtn = rocketFill_;
  }
};

}  // namespace run_test
