#include <gtest/gtest.h>

#include "meta/ControlLocks.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/Button.h"
#include "support/SceneHarness.h"

namespace {

// A control locked after a purchase that is removed before its lock ends: the lock finds it gone
// and drops it, and the other locked control is given back as before.
TEST(ControlLocks, AControlRemovedWhileLockedIsDroppedAndTheOthersAreGivenBack) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  plat::Button& kept = engine.CreateObject("kept").AddComponent<plat::Button>();
  plat::Button& removed = engine.CreateObject("removed").AddComponent<plat::Button>();
  game::ControlLocks locks;
  locks.Lock(kept, 1.0);
  locks.Lock(removed, 1.0);
  EXPECT_FALSE(kept.Pressable());
  engine.Destroy(removed.gameObject());
  harness.Frames(1);

  EXPECT_FALSE(locks.Release(0.5)) << "not yet over";
  EXPECT_TRUE(locks.Release(1.0));
  EXPECT_TRUE(kept.Pressable());
  EXPECT_FALSE(locks.Release(2.0)) << "nothing is left locked";
}

}  // namespace
