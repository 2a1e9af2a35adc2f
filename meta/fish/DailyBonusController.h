#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveData.h"
#include "meta/fish/BonusItem.h"
#include "meta/fish/FishPicture.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec.h"

namespace plat {
class GameObject;
class Image;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

// The fish wheel, on the object tagged "BonusBoard". The next locked fish in table order is won
// when the spin is paid (unlockFish, written by the purchaser with the coins); the wheel then draws
// a slice by the slices' weights and turns the arrow one full turn past it, fast at first and
// slowing to a stop, with a tick for each slice passed, and shows the won fish, whichever slice the
// arrow stopped on.
class DailyBonusController : public plat::Component {
 public:
  static constexpr float kTurnSpeed = 10.0f;

  std::vector<BonusItem> BonusItems;          // set in the scene
  plat::ObjectRef Arrow;          // set in the scene: the turning arrow (a UI element)
  plat::Ref<plat::SoundSource> SpineSound;    // set in the scene: plays the tick
  plat::Ref<plat::SoundSource> ChoiceEndedSound;
  plat::Ref<plat::Image> fishSprite;          // set in the scene: the won fish's body ...
  plat::Ref<plat::Image> fishTailSprite;      // ... and its tail
  plat::Ref<plat::Label> fishName;
  plat::ObjectRef fishSpinPanel;
  plat::ObjectRef fishPreviewPanel;
  plat::ObjectRef useWonFish;     // set in the scene: the preview's use control ...
  plat::ObjectRef wonFishInUse;   // ... and the marker that takes its place once used
  std::vector<FishPicture> fishSprites;       // set in the scene: the seven fish in table order
  SaveData* saveData = nullptr;               // taken at start
  std::string fishUnlocked;                   // the id of the fish the last spin unlocked

  DailyBonusController();
  void OnStart() override;

  void ChoiceRandom();
  void EndRandomChoice();
  void SetFishAsUsed();
  // Unlocks the next fish in the record (without writing it) and notes it in fishUnlocked.
  void unlockFish();
  // The preview of the fish the last spin won, in place of the wheel; and the wheel again.
  void ShowWonFish();
  void ShowWheel();
  // Starts turning the arrow from `current` to `target` degrees about `axis`, one step per frame;
  // calls `end` when it arrives.
  void RotateToAngle(plat::Vec3 axis, float current, float target, float speed, std::function<void()> end);
  bool IsTurning() const { return turning_.has_value(); }
  void OnUpdate() override;

  // The weighted draw: sorts the slices by weight (highest first, kept for later draws) and walks
  // them with r = u x their total weight. Null when the weights add up to more than 1, or there
  // are no slices.
  const BonusItem* DrawSlice(float u);

 private:
  // What the turning keeps from frame to frame.
  struct Turning {
    plat::Vec3 axis;
    float current;
    float target;
    float speed;
    float nextTick;
    std::function<void()> end;
    std::uint64_t steppedInFrame;  // one step a frame, the first in the frame the turning starts
  };

  float TickEvery() const;
  void Turn(plat::Vec3 axis, float degrees);
  void StepTurning();

  // The turning is stepped by the frame step rather than a waiting routine: a routine ends when its
  // object is hidden, and a shop panel closed during a paid spin would never hand out the fish.
  std::optional<Turning> turning_;
};

}  // namespace game
