/*
 * Checks that handles to scene objects and components notice when their target is removed. A table
 * of removal methods drives one test, which takes handles to an object and its component, removes
 * the object and looks at the handles before and after the engine's frames have erased it. The
 * remaining tests cover the moment of the request, comparison, and the stop with a message when a
 * gone handle is used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectRef.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

struct Marker : plat::Component {
  int value = 7;
};
// Adds nothing; it exists so that a handle to a derived component can be converted to one of its
// base.
struct Special : Marker {};

// The ways a thing leaves the scene while a handle still names it.
struct Leaving {
  const char* name;
  std::function<void(plat::Engine&, plat::GameObject&)> remove;
  // 0 means the removal is complete when the call returns, 1 that the next frame erases the thing,
  // and more than 1 that the removal is delayed and the handle stays good for now.
  int framesUntilErased;  // frames stepped after the removal is asked for
};

// The 40 frames are there to outlast the half-second delay.
const std::vector<Leaving> kLeavings{
    {"DestroyedNow", [](plat::Engine& e, plat::GameObject& o) { e.Destroy(o); }, 1},
    {"DestroyedLater", [](plat::Engine& e, plat::GameObject& o) { e.Destroy(o, 0.5); }, 40},
    {"WithItsParent", [](plat::Engine& e, plat::GameObject& o) { e.Destroy(*o.Parent()); }, 1},
    {"WithItsScene", [](plat::Engine& e, plat::GameObject&) { e.LoadScene("next"); }, 0},
};

// GoogleTest finds this by its name and prints the row's name in messages, not the raw bytes of
// the struct.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class HandleOfALeavingThing : public testing::TestWithParam<Leaving> {};

// A handle to the object and one to a component on it both report it gone from the moment its
// removal is asked for, and stay so once it is freed, whatever removed it.
TEST_P(HandleOfALeavingThing, ReportsGoneInsteadOfDangling) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  // Must be registered before the removal, as one of the rows loads it by name.
  engine.RegisterScene("next", [](plat::Engine& e) { e.CreateObject("next content"); });
  plat::GameObject& parent = engine.CreateObject("parent");
  plat::GameObject& object = engine.CreateObject("thing", &parent);
  const plat::ObjectRef objectRef(&object);
  const plat::Ref<Special> special(&object.AddComponent<Special>());
  const plat::Ref<Marker> asBase = special;  // a derived handle serves as its base's
  harness.Frames(1);
  // Shows that the handles work to begin with; otherwise the checks for gone ones below could pass
  // for handles that never named anything.
  ASSERT_TRUE(objectRef && special && asBase);
  EXPECT_EQ(asBase->value, 7);
  EXPECT_EQ(&*special, object.GetComponent<Special>());

  // From here on the object and its parent may be freed, so only the handles and the engine are
  // used, not the references.
  GetParam().remove(engine, object);
  // True just for the delayed row, with its 40 frames: there the handle must still hold right
  // after the request.
  const bool pendingNow = GetParam().framesUntilErased > 1;
  if (GetParam().framesUntilErased > 0) {
    EXPECT_EQ(static_cast<bool>(objectRef), pendingNow) << "a delayed removal leaves it until it is due";
    harness.Frames(static_cast<std::uint64_t>(GetParam().framesUntilErased));
  }
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(special);
  EXPECT_EQ(asBase.Get(), nullptr);
  EXPECT_TRUE(special == nullptr);
  EXPECT_EQ(engine.FindByName("thing"), nullptr) << "and it is really freed";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, HandleOfALeavingThing, testing::ValuesIn(kLeavings),
                         testing_support::ByCaseName);

TEST(Handle, IsGoneAsSoonAsItsRemovalIsAskedFor) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  plat::GameObject& object = engine.CreateObject("thing");
  const plat::Ref<Marker> marker(&object.AddComponent<Marker>());
  engine.Destroy(object);
  // No frame is stepped in this test, so the handle must react to the request itself, not to the
  // erasing.
  EXPECT_FALSE(marker) << "still in memory until the frame's removals, but no longer there to use";
}

TEST(Handle, ComparesByWhatItNames) {
  testing_support::SceneHarness harness;
  plat::Engine& engine = harness.engine();
  plat::GameObject& one = engine.CreateObject("one");
  plat::GameObject& two = engine.CreateObject("two");
  const plat::ObjectRef first(&one);
  // Two handles made separately are equal if they name the same object, and an empty one equals
  // null.
  EXPECT_EQ(first, plat::ObjectRef(&one));
  EXPECT_NE(first, plat::ObjectRef(&two));
  EXPECT_TRUE(plat::ObjectRef() == nullptr);
  EXPECT_FALSE(first == nullptr);
}

// The name ends in DeathTest so that GoogleTest runs it ahead of the ordinary suites.
TEST(HandleDeathTest, UsingAGoneOneStopsTheGameWithALine) {
  // The block runs in a child process, which must die with this text on standard error. The
  // harness is built inside it, so the engine lives and ends with the child. The printf is there
  // to read through the handle, which is the use that must stop the program.
  EXPECT_DEATH(
      {
        testing_support::SceneHarness harness;
        plat::GameObject& object = harness.engine().CreateObject("thing");
        const plat::Ref<Marker> marker(&object.AddComponent<Marker>());
        harness.engine().Destroy(object);
        harness.Frames(1);
        std::printf("%d\n", marker->value);
      },
      "a reference to a removed object was used");
}

}  // namespace
