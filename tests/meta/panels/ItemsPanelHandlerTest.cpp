/*
 * Checks the handler's gun, egg and power-up panels: each opens with the shared overlay and its
 * own back control, and is hidden about half a second after closing. The fixture fills the
 * handler's fields with plain objects, and both tests walk one table of call names and member
 * pointers. A single handler and overlay serve every row of a test, so each pass has to end with
 * everything hidden before the next begins.
 */
#include <gtest/gtest.h>

#include "meta/panels/ItemsPanelHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "support/SceneHarness.h"

namespace {

using game::ItemsPanelHandler;

struct PanelRow {
  const char* open;
  const char* close;
  plat::ObjectRef ItemsPanelHandler::*panel;
  plat::ObjectRef ItemsPanelHandler::*back;
};

constexpr PanelRow kRows[] = {
    {"GunOpen", "GunClose", &ItemsPanelHandler::PanelGun, &ItemsPanelHandler::GunBackBtn},
    {"EggOpen", "EggClose", &ItemsPanelHandler::PanelEgg, &ItemsPanelHandler::EggBackBtn},
    {"PowerUpOpen", "PowerUpClose", &ItemsPanelHandler::PanelPowerUp, &ItemsPanelHandler::PowerUpBackBtn},
};

// The shop's panels on plain objects, all hidden; the overlay and the panels carry the two
// out-animations as the scene gives them.
class ItemsPanelHandlerTest : public testing::Test {
 protected:
  ItemsPanelHandlerTest() {
    handler_ = &engine().CreateObject("ItemsPanelHandler").AddComponent<ItemsPanelHandler>();
    handler_->blackPanel = &Hidden("blackPanel", "blackPanelAnimOut");
    for (const PanelRow& row : kRows) {
      handler_->*row.panel = &Hidden("panel", "PanelRateAnimOut");
      handler_->*row.back = &Hidden("back", "");
    }
    harness_.Frames(1);
  }
  plat::Engine& engine() { return harness_.engine(); }
  plat::GameObject& Hidden(const char* name, const char* outState) {
    plat::GameObject& object = engine().CreateObject(name);
    // An empty state name gives the object no animator, as for the back controls. The scale
    // reaches zero at 0.3 s, before the handler hides the objects.
    if (*outState != '\0') object.AddComponent<plat::Animator>().AddState(outState).Track(plat::ScaleOf(object), {{0.0, {1.0f, 1.0f}}, {0.3, {0.0f, 0.0f}}});
    object.SetActive(false);
    return object;
  }
  // Not the opposite of NoneShown: a panel shown only in part fails both.
  bool AllShown(const PanelRow& row) {
    return handler_->blackPanel->ActiveSelf() && (handler_->*row.panel)->ActiveSelf() && (handler_->*row.back)->ActiveSelf();
  }
  bool NoneShown(const PanelRow& row) {
    return !handler_->blackPanel->ActiveSelf() && !(handler_->*row.panel)->ActiveSelf() && !(handler_->*row.back)->ActiveSelf();
  }
  const std::string& Playing(const plat::ObjectRef& object) { return object->GetComponent<plat::Animator>()->CurrentState(); }

  testing_support::SceneHarness harness_;
  ItemsPanelHandler* handler_ = nullptr;
};

TEST_F(ItemsPanelHandlerTest, APanelOpensWithItsBackControlAndClosesHalfASecondAfterItsOutAnimations) {
  for (const PanelRow& row : kRows) {
    SCOPED_TRACE(row.open);
    handler_->Call(row.open);
    EXPECT_TRUE(AllShown(row));
    handler_->Call(row.close);
    harness_.Frames(1);
    EXPECT_EQ(Playing(handler_->blackPanel), "blackPanelAnimOut");
    EXPECT_EQ(Playing(handler_->*row.panel), "PanelRateAnimOut");
    // Still short of the half second, so everything is shown; the next 0.1 s passes it.
    harness_.RealSeconds(0.45);
    EXPECT_TRUE(AllShown(row));
    harness_.RealSeconds(0.1);
    EXPECT_TRUE(NoneShown(row));
  }
}

TEST_F(ItemsPanelHandlerTest, OpeningAgainWithinHalfASecondIsUndoneLaterItShowsAtOnce) {
  for (const PanelRow& row : kRows) {
    SCOPED_TRACE(row.open);
    handler_->Call(row.open);
    handler_->Call(row.close);
    harness_.RealSeconds(0.3);
    handler_->Call(row.open);
    // Now 0.6 s after the close: its pending hide has run in spite of the second open.
    harness_.RealSeconds(0.3);
    EXPECT_TRUE(NoneShown(row));

    handler_->Call(row.open);
    handler_->Call(row.close);
    harness_.RealSeconds(0.6);
    handler_->Call(row.open);
    EXPECT_TRUE(AllShown(row));
    // A further second shows that no late hide is left over from the close.
    harness_.RealSeconds(1.0);
    EXPECT_TRUE(AllShown(row));
    // Leaves the shared overlay hidden for the next row.
    handler_->Call(row.close);
    harness_.RealSeconds(0.6);
  }
}

}  // namespace
