/*
 * Runs the fish wheel. The drawn slice decides only where the arrow stops; the fish itself comes
 * from FishTable::NextToUnlock in unlockFish and is carried to the later steps in `fishUnlocked`.
 * ChoiceRandom starts the turn, OnUpdate steps it frame by frame through `turning_`, and its end
 * callback shows the fish. SetFishAsUsed then puts that fish in use and saves.
 */
#include "meta/fish/DailyBonusController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/FishTable.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

void SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

}  // namespace

DailyBonusController::DailyBonusController() {
  DefineOperation("SetFishAsUsed", [this] { SetFishAsUsed(); });
}

void DailyBonusController::OnStart() { saveData = GlobalManager::Instance->DATA->SaveData(); }

const BonusItem* DailyBonusController::DrawSlice(float u) {
  if (BonusItems.empty()) return nullptr;
  // Sorts the member list itself, and the pointer returned points into it, so it holds only until
  // the list is sorted or changed again.
  std::ranges::sort(BonusItems, [](const BonusItem& a, const BonusItem& b) { return a.Percent() > b.Percent(); });
  float total = 0.0f;
  for (const BonusItem& item : BonusItems) total += item.Percent();
  if (total > 1.0f) {
    plat::Log("Overall probability is greater than 1");
    return nullptr;
  }
  // Scaling by the total lets the weights add up to less than 100. With slices of 50 and 25 the
  // total is 0.75; u = 0.8 gives r = 0.6, which passes the first slice, leaves 0.1 and stops on
  // the second.
  float r = u * total;
  for (const BonusItem& item : BonusItems) {
    if (r <= item.Percent()) return &item;
    r -= item.Percent();
  }
  // Reached when rounding leaves `r` a little above the last weight.
  return &BonusItems.back();
}

// A draw that fails (slices weighing more than 100 percent) turns nothing: the fish, won when the
// spin was paid, shows at once.
void DailyBonusController::ChoiceRandom() {
  const BonusItem* drawn = DrawSlice(engine().random().Range(0.0f, 1.0f));
  if (drawn == nullptr || Arrow == nullptr) {
    ShowWonFish();
    return;
  }
  float z = std::fmod(Arrow->transform().rotation, 360.0f);
  if (z < 0.0f) z += 360.0f;
  // This comes to 360 plus the slice's angle, whatever `z` is, so the arrow passes the zero mark
  // before it stops. From 90 degrees to a slice at 45 the target is 405, a turn of 315 degrees.
  const float target = z + (360.0f - z) + drawn->Angle;
  RotateToAngle({0.0f, 0.0f, 1.0f}, z, target, kTurnSpeed, [this] { EndRandomChoice(); });
}

float DailyBonusController::TickEvery() const {
  // At least 1, so an empty wheel does not divide by zero. The division below is in whole degrees:
  // 7 slices give 51.
  const int slices = std::max(1, static_cast<int>(BonusItems.size()));
  return static_cast<float>(360 / slices);
}

void DailyBonusController::Turn(plat::Vec3 axis, float degrees) {
  if (Arrow != nullptr) Arrow->transform().rotation += axis.z * degrees;
}

void DailyBonusController::RotateToAngle(plat::Vec3 axis, float current, float target, float speed,
                                         std::function<void()> end) {
  turning_ = Turning{axis, current, target, speed, current + TickEvery(), std::move(end), 0};
  StepTurning();
}

void DailyBonusController::OnUpdate() {
  // RotateToAngle already makes the first step itself; the frame check keeps that frame from
  // getting a second one.
  if (turning_ && turning_->steppedInFrame != time().frame) StepTurning();
}

// The step shrinks with the angle still to go, plus `speed`: the remainder falls off exponentially
// towards -speed, so the arrow slows down and still lands in finite time. At most one tick a frame.
void DailyBonusController::StepTurning() {
  Turning& turn = *turning_;
  turn.steppedInFrame = time().frame;
  // With 300 degrees to go, a speed of 10 and a frame of 0.02 seconds, the step is 310 * 0.02 =
  // 6.2 degrees.
  const float step = ((turn.target - turn.current) + turn.speed) * time().DeltaTime();
  if (turn.current + step > turn.target) {
    // The last step is cut to what remains, so the arrow lands on the target and not past it.
    Turn(turn.axis, turn.target - turn.current);
    std::ostringstream line;
    line << "angleValue: " << turn.target;
    plat::Log(line.str());
    // Moved out first because the reset destroys the record that holds it. Resetting before the
    // call also leaves `turning_` free, should the callback start another turn.
    const std::function<void()> end = std::move(turn.end);
    turning_.reset();
    end();
    return;
  }
  turn.current += step;
  if (turn.current >= turn.nextTick) {
    if (SpineSound != nullptr) SpineSound->Play();
    // Counted from the angle reached, not from the mark just passed, so a step across several
    // slices sounds once.
    turn.nextTick = turn.current + TickEvery();
  }
  Turn(turn.axis, step);
}

void DailyBonusController::EndRandomChoice() {
  if (ChoiceEndedSound != nullptr) ChoiceEndedSound->Play();
  ShowWonFish();
}

// Called when the spin is paid, before the wheel turns: the purchaser writes the unlock together
// with the coins it took.
void DailyBonusController::unlockFish() {
  if (saveData == nullptr || !saveData->fish1_unlocked) return;
  const FishInfo* fish = FishTable::NextToUnlock(*saveData);
  if (fish == nullptr) return;
  saveData->*fish->unlocked = true;
  fishUnlocked = std::string(fish->id);
}

void DailyBonusController::ShowWonFish() {
  const FishInfo* fish = FishTable::Find(fishUnlocked);
  if (fish == nullptr) return;
  // A negative index becomes a huge number in this cast and fails the bounds check, which leaves
  // the pictures as they were.
  const auto picture = static_cast<std::size_t>(fish->rosterIndex);
  if (picture < fishSprites.size()) {
    if (fishSprite != nullptr) fishSprite->picture = fishSprites[picture].body;
    if (fishTailSprite != nullptr) fishTailSprite->picture = fishSprites[picture].tail;
  }
  if (fishName != nullptr) fishName->text = std::string(fish->shownName);
  SetShown(useWonFish, true);
  SetShown(wonFishInUse, false);
  SetShown(fishSpinPanel, false);
  SetShown(fishPreviewPanel, true);
}

void DailyBonusController::ShowWheel() {
  SetShown(fishPreviewPanel, false);
  SetShown(fishSpinPanel, true);
}

void DailyBonusController::SetFishAsUsed() {
  if (fishUnlocked.empty() || saveData == nullptr) return;
  // ChosenFishView reads the choice from PassData, while the save record keeps its own copy, so
  // both are set together.
  if (PassData::Instance != nullptr) PassData::Instance->fishSelected = fishUnlocked;
  saveData->fishSelected = fishUnlocked;
  SaveGameData();
  SetShown(useWonFish, false);
  SetShown(wonFishInUse, true);
}

}  // namespace game
