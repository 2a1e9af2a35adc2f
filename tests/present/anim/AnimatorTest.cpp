/*
 * Checks how plat::Animator plays named states on scene objects, one simulated frame at a time. A
 * test declares states as chains of keyframe tracks, timed moments and end actions, starts one
 * with Play or defaultState, then steps the SceneHarness and reads back the sprite, transform or
 * call list the state was meant to change. Frame length is fixed per harness, so elapsed time is
 * the frame count times that length. The tests run one frame between building the objects and
 * calling Play, except the looping one, which relies on defaultState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

using plat::Keyframe;

// Stands in for a trigger area: anything that can be switched off.
struct TriggerArea : plat::Component {};

// Notes the operations called on it, in order.
struct Listener : plat::Component {
  Listener() {
    // The lambda copies the pointer held in name, which stays valid because string literals live
    // for the whole program. It also captures this, so an operation must not run once its Listener
    // is gone.
    for (const char* name : {"Ping", "Done", "PlayOther"}) {
      DefineOperation(name, [this, name] { calls.emplace_back(name); });
    }
  }
  std::vector<std::string> calls;
};

// The run's shield: a sprite, a trigger area and the state that takes the shield down.
struct Shield {
  // Builds the object and its components in the engine and keeps non-owning pointers, so a Shield
  // is usable as long as the engine holds the object. Sprite and trigger come before the state
  // because its track and end actions bind to them.
  explicit Shield(plat::Engine& engine) : object(engine.CreateObject("playerShield")) {
    sprite = &object.AddComponent<plat::SpriteRenderer>();
    sprite->picture = "art/world/shield";
    trigger = &object.AddComponent<TriggerArea>();
    animator = &object.AddComponent<plat::Animator>();
    // Alpha falls by 0.25 per 0.1 s until the last key at 0.4 s. Both end actions wait for that
    // moment, so the sprite stays visible and the trigger stays on while the shield fades.
    animator->AddState("playerShieldDeactivated")
        .Track(plat::AlphaOf(*sprite), {{0.0, 1.0f}, {0.4, 0.0f}})
        .AtEnd(plat::SetTo(plat::ShownOf(*sprite), false))
        .AtEnd(plat::SetTo(plat::EnabledOf(*trigger), false));
  }

  plat::GameObject& object;
  plat::SpriteRenderer* sprite = nullptr;
  TriggerArea* trigger = nullptr;
  plat::Animator* animator = nullptr;
};

TEST(Animator, AStateEndsByHidingTheSpriteAndSwitchingOffItsTriggerArea) {
  testing_support::SceneHarness harness({}, 0.1);
  Shield shield(harness.engine());
  harness.Frames(1);
  shield.animator->Play("playerShieldDeactivated");
  EXPECT_FLOAT_EQ(shield.sprite->color.a, 1.0f);  // the first pose shows at once

  // 0.2 s of the 0.4 s fade has passed, so alpha is 1 - 0.2 / 0.4 = 0.5 and the end actions have
  // not run yet.
  harness.Frames(2);
  EXPECT_NEAR(shield.sprite->color.a, 0.5f, 1e-5f);
  EXPECT_TRUE(shield.sprite->visible);
  EXPECT_TRUE(shield.trigger->Enabled());
  EXPECT_TRUE(shield.animator->Playing());

  // Five frames make 0.5 s, clearly past the 0.4 s end, so rounding in the summed frame times
  // cannot leave the state unfinished. CurrentState still names the finished state; Playing is
  // what tells that it is over.
  harness.Frames(3);
  EXPECT_FLOAT_EQ(shield.sprite->color.a, 0.0f);
  EXPECT_FALSE(shield.sprite->visible);
  EXPECT_FALSE(shield.trigger->Enabled());
  EXPECT_FALSE(shield.animator->Playing());
  EXPECT_EQ(shield.animator->CurrentState(), "playerShieldDeactivated");
}

TEST(Animator, AnUnknownStateIsLoggedAndChangesNothing) {
  testing_support::SceneHarness harness({}, 0.1);
  Shield shield(harness.engine());
  harness.Frames(1);
  shield.animator->Play("playerShieldDeactivated");
  // Capturing starts after the valid Play, so the log holds just what the failing call writes.
  testing_support::LogCapture log;
  // This name lacks two letters of the declared one, so the lookup fails. The fade already under
  // way must carry on: 0.5 s later it has still hidden the sprite.
  shield.animator->Play("playerShieldDeactived");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"play: no state \"playerShieldDeactived\" on playerShield"}));
  EXPECT_EQ(shield.animator->CurrentState(), "playerShieldDeactivated");
  harness.Frames(5);
  EXPECT_FALSE(shield.sprite->visible);
}

TEST(Animator, MomentsEndActionsAndTheNextStateRunInOrder) {
  testing_support::SceneHarness harness({}, 0.05);
  auto& slot = harness.engine().CreateObject("GunSlot1");
  auto& listener = slot.AddComponent<Listener>();
  auto& animator = slot.AddComponent<plat::Animator>();
  // "Ping" sits on the 0.1 s peak, "Done" waits for the last key at 0.28 s, and Then hands over to
  // "idle" after that. The end does not fall on a multiple of 0.05 s, so the state finishes inside
  // its sixth frame.
  animator.AddState("gunSlot1Filled")
      .Track(plat::ScaleOf(slot), {{0.0, {1.0f, 1.0f}}, {0.1, {1.3f, 1.3f}}, {0.28, {1.0f, 1.0f}}})
      .At(0.1, plat::CallOn(listener, "Ping"))
      .AtEnd(plat::CallOn(listener, "Done"))
      .Then("idle");
  animator.AddState("idle").Track(plat::RotationOf(slot), {{0.0, 0.0f}, {1.0, 10.0f}}).Loop();
  harness.Frames(1);
  animator.Play("gunSlot1Filled");
  // Two frames reach 0.1 s: the scale is at its peak key and the moment at that time has already
  // fired.
  harness.Frames(2);
  EXPECT_FLOAT_EQ(slot.transform().scale.x, 1.3f);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"Ping"}));
  harness.Frames(4);  // 0.3 s: over, and "idle" begins
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"Ping", "Done"}));
  EXPECT_FLOAT_EQ(slot.transform().scale.x, 1.0f);
  EXPECT_EQ(animator.CurrentState(), "idle");
  EXPECT_TRUE(animator.Playing());
  // The rotation rises by 10 a second, so 0.5 s gives 5. The 0.02 s by which the first state
  // overran is not carried into "idle", or the result would be 5.2.
  harness.Frames(10);
  EXPECT_NEAR(slot.transform().rotation, 5.0f, 1e-4f);
}

TEST(Animator, AnActionThatPlaysAnotherStateEndsTheFirstWhereItIs) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& boss = harness.engine().CreateObject("boss");
  auto& listener = boss.AddComponent<Listener>();
  auto& animator = boss.AddComponent<plat::Animator>();
  // The moment at 0.1 s calls Play from inside the running state. That switch must abandon the
  // rest of "hit": neither the moment at 0.2 s nor the end action may run, though the 0.5 s
  // stepped below reach past them.
  animator.AddState("hit")
      .At(0.1, plat::Do(animator, [&animator] { animator.Play("idle"); }))
      .At(0.2, plat::CallOn(listener, "Ping"))
      .AtEnd(plat::CallOn(listener, "Done"));
  animator.AddState("idle");
  harness.Frames(1);
  animator.Play("hit");
  harness.Frames(5);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST(Animator, GameTimeAnimationsStandStillInAPauseAndRealTimeOnesDoNot) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& panel = harness.engine().CreateObject("PanelPause");
  auto& world = harness.engine().CreateObject("coin");
  // The return type is spelled out because a lambda without it would deduce a plain value and try
  // to copy the Animator instead of referring to the one on the object.
  auto makeSlide = [](plat::GameObject& object, bool realTime) -> plat::Animator& {
    auto& animator = object.AddComponent<plat::Animator>();
    animator.realTime = realTime;
    animator.AddState("slide").Track(plat::PositionOf(object), {{0.0, {0.0f, 0.0f}}, {1.0, {10.0f, 0.0f}}});
    return animator;
  };
  auto& panelAnimator = makeSlide(panel, true);
  auto& worldAnimator = makeSlide(world, false);
  harness.Frames(1);
  harness.engine().SetTimeScale(0.0f);
  panelAnimator.Play("slide");
  worldAnimator.Play("slide");
  // With the time scale at 0, the real-time panel still moves 10 units a second for 0.5 s and
  // reaches x = 5, while the coin stays on its first key.
  harness.Frames(5);
  EXPECT_NEAR(panel.transform().position.x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(world.transform().position.x, 0.0f);
  harness.engine().SetTimeScale(1.0f);
  // The coin now covers the same 0.5 s, which shows that a Play made during the pause is kept and
  // not lost.
  harness.Frames(5);
  EXPECT_NEAR(world.transform().position.x, 5.0f, 1e-4f);
}

TEST(Animator, LoopingStatesRunTheirMomentsEveryRound) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& coin = harness.engine().CreateObject("coin");
  auto& listener = coin.AddComponent<Listener>();
  auto& animator = coin.AddComponent<plat::Animator>();
  // One round lasts 1 s, up to the last rotation key. The moments fall at 0, 0.5, 1.0, 1.5 and 2.0
  // s; a third "Done" would need 2.5 s. The moment at 0.0 has to fire at the start and again when
  // the state wraps.
  animator.AddState("spin")
      .Track(plat::RotationOf(coin), {{0.0, 0.0f}, {1.0, 360.0f}})
      .At(0.0, plat::CallOn(listener, "Ping"))
      .At(0.5, plat::CallOn(listener, "Done"))
      .Loop();
  animator.defaultState = "spin";
  harness.Frames(21);  // 2.1 seconds: two whole rounds and the start of a third
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"Ping", "Done", "Ping", "Done", "Ping"}));
}

TEST(Animator, AnObjectShownAgainStartsOverFromItsFirstPoseOrItsDefaultState) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& rate = harness.engine().CreateObject("PanelRate");
  auto& animator = rate.AddComponent<plat::Animator>();
  // This animator has no default state, so showing its object again must restore the first pose,
  // scale 1, and leave it stopped.
  animator.AddState("PanelRateAnimOut").Track(plat::ScaleOf(rate), {{0.0, {1.0f, 1.0f}}, {0.3, {0.0f, 0.0f}}});
  auto& badge = harness.engine().CreateObject("badge");
  auto& badgeAnimator = badge.AddComponent<plat::Animator>();
  badgeAnimator.AddState("pulse").Track(plat::ScaleOf(badge), {{0.0, {2.0f, 2.0f}}, {1.0, {3.0f, 3.0f}}}).Loop();
  badgeAnimator.defaultState = "pulse";
  harness.Frames(1);

  animator.Play("PanelRateAnimOut");
  harness.Frames(5);
  EXPECT_FLOAT_EQ(rate.transform().scale.x, 0.0f);
  // By now the panel has shrunk to 0 and the pulse has moved on from 2, so finding 1 and 2 after
  // the objects return proves that both were reset.
  rate.SetActive(false);
  badge.SetActive(false);
  harness.Frames(5);
  rate.SetActive(true);
  badge.SetActive(true);
  harness.Frames(1);
  EXPECT_FLOAT_EQ(rate.transform().scale.x, 1.0f);
  EXPECT_FALSE(animator.Playing());
  EXPECT_FLOAT_EQ(badge.transform().scale.x, 2.0f);
  EXPECT_TRUE(badgeAnimator.Playing());
  // Switching the player off and on again is not hiding: it goes on where it was.
  badgeAnimator.SetEnabled(false);
  // The three disabled frames add nothing: from 2.0 the pulse gains 0.3 over the three enabled
  // ones. Counting both would give 2.6.
  harness.Frames(3);
  badgeAnimator.SetEnabled(true);
  harness.Frames(3);
  EXPECT_NEAR(badge.transform().scale.x, 2.3f, 1e-4f);
}

TEST(Animator, OneStateDrivesControlsAndSkipsWhatWasRemoved) {
  testing_support::SceneHarness harness({}, 0.1);
  auto& board = harness.engine().CreateObject("achievementBoard");
  auto& rect =
      board.AddComponent<plat::UiRect>(plat::Anchor::Top(), plat::Vec2{0.0f, -200.0f}, plat::Vec2{600.0f, 150.0f});
  auto& image = board.AddComponent<plat::Image>("art/ui/board");
  auto& icon = harness.engine().CreateObject("icon", &board);
  auto& iconImage = icon.AddComponent<plat::Image>("art/ui/icon");
  auto& animator = board.AddComponent<plat::Animator>();
  animator.AddState("animateIn")
      .Track(plat::OffsetOf(rect), {{0.0, {0.0f, -200.0f}}, {0.5, {0.0f, 20.0f}}})
      .Track(plat::ColorOf(image), {{0.0, {1.0f, 1.0f, 1.0f, 0.0f}}, {0.5, {1.0f, 0.8f, 0.2f, 1.0f}}})
      .Track(plat::AlphaOf(iconImage), {{0.0, 0.0f}, {0.5, 1.0f}})
      .AtEnd(plat::SetTo(plat::ShownOf(iconImage), false));
  harness.Frames(1);
  animator.Play("animateIn");
  harness.Frames(1);
  // The icon goes 0.1 s into a 0.5 s state, leaving an alpha track and an end action without their
  // target. The animator has to pass over those two and still finish the offset and colour tracks.
  harness.engine().Destroy(icon);
  harness.Frames(5);
  // Exact equality asks that the state finish on the values of its last keys, although 0.6 s have
  // been stepped and the end is at 0.5 s.
  EXPECT_EQ(rect.offset, (plat::Vec2{0.0f, 20.0f}));
  EXPECT_EQ(image.color, (plat::Color{1.0f, 0.8f, 0.2f, 1.0f}));
  EXPECT_FALSE(animator.Playing());
}

}  // namespace
