/*
 * Polls the goal table against the save record and hands each newly met goal to Complete, which
 * announces it, pays it and has it saved. OnStart has to run first: it fetches the record that
 * OnUpdate reads without a null test, and draws the three numbers that the pause list and
 * CheckListed share. The goal flag in the record is what keeps a goal from completing again in the
 * next frame.
 */
#include "run/missions/MissionManager.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

// A label the scene leaves unset is skipped, so callers pass their fields untested.
void SetText(const plat::Ref<plat::Label>& label, std::string_view text) {
  if (label != nullptr) label->text = std::string(text);
}

void SetPicture(const plat::Ref<plat::Image>& image, const std::string& picture) {
  if (image != nullptr) image->picture = picture;
}

std::size_t Slot(int number) { return static_cast<std::size_t>(number); }

}  // namespace

void MissionManager::OnStart() {
  saveData = GlobalManager::Instance->DATA->SaveData();
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  audioMan = plat::FindComponentWithTag<plat::SoundSource>(engine(), "AudioMan");
  // Only neighbours are compared, and a second draw is not tested again, so the first and the
  // third (and, rarely, any two) can still be the same.
  RandomMission1 = DrawMission();
  RandomMission2 = DrawMission();
  RandomMission3 = DrawMission();
  // Draws of 7, 7 and 12 redraw the second; should that give 12, the next line sees the new value
  // and redraws the third.
  if (RandomMission1 == RandomMission2) RandomMission2 = DrawMission();
  if (RandomMission2 == RandomMission3) RandomMission3 = DrawMission();
  if (isGameplay) initializeGameplayMission();
}

// The result indexes vectors of kMissionCount entries, so the upper bound has to be exclusive.
int MissionManager::DrawMission() { return engine().random().Range(0, kMissionCount); }

// The vectors are filled for the whole table before the slots read them by mission number, and the
// three numbers must be drawn by then.
void MissionManager::initializeGameplayMission() {
  for (int number = 0; number < kMissionCount; ++number) {
    const Mission& mission = MissionTable::At(number);
    missionTexts[Slot(number)] = std::string(mission.text);
    missionSprites[Slot(number)] = Icon(mission.icon);
  }
  SetText(Mission2PauseText, missionTexts[Slot(RandomMission2)]);
  ListOnPausePanel(RandomMission1, Mission1Img, mission1ImgObj, Mission1PauseText);
  ListOnPausePanel(RandomMission3, Mission3Img, mission3ImgObj, Mission3PauseText);
}

// A mission without an icon is listed by its text alone.
void MissionManager::ListOnPausePanel(int number, const plat::Ref<plat::Image>& icon, const plat::ObjectRef& iconObject,
                                      const plat::Ref<plat::Label>& text) {
  SetPicture(icon, missionSprites[Slot(number)]);
  // Nothing here shows the object again, so a mission with an icon relies on it being visible
  // already.
  if (missionSprites[Slot(number)].empty()) SetShown(iconObject, false);
  SetText(text, missionTexts[Slot(number)]);
}

// Goals are reached by equality: a counter already past its value while the flag is clear never
// completes. Mission 29 has no rule and is never reached.
void MissionManager::OnUpdate() {
  for (int number = 0; number < kMissionCount; ++number) {
    const Mission& mission = MissionTable::At(number);
    // When two goals complete in one frame, the later one in the table overwrites the popup, while
    // both are paid and flagged.
    if (mission.Reached(*saveData) && !(saveData->*mission.goalFlag)) Complete(number, mission);
  }
}

void MissionManager::Complete(int number, const Mission& mission) {
  if (audioMan != nullptr && !achievementSFX.empty()) audioMan->PlayOneShot(achievementSFX);
  FillPopup(mission);
  // A missing board, or one without an Animator, skips only the animation; the goal is still paid
  // and saved.
  if (auto* board = achievementBoard != nullptr ? achievementBoard->GetComponent<plat::Animator>() : nullptr) {
    board->Play("animateIn");
  }
  if (coinduckmgr != nullptr) coinduckmgr->AddCoin(mission.coins);
  if (isGameplay) CheckListed(number);
  // Set before the save, or the written record would still hold the goal as open and it would be
  // paid again after a reload.
  saveData->*mission.goalFlag = true;
  SaveGameData();
}

// Writes every label on each call, not just the one in use, so that none keeps the text of an
// earlier popup. The icon object is likewise shown or hidden each time.
void MissionManager::FillPopup(const Mission& mission) {
  const bool withIcon = mission.popup != MissionPopup::NoIcon;
  SetShown(missionImg, withIcon);
  if (withIcon && missionImg != nullptr) SetPicture(missionImg->GetComponent<plat::Image>(), Icon(mission.icon));
  SetText(missionTextImg, mission.popup == MissionPopup::OneLine ? mission.text : "");
  SetText(missionTextImgMultiline, mission.popup == MissionPopup::TwoLines ? mission.popupText : "");
  SetText(missionTextMultiline, "");
  SetText(missionText, mission.popup == MissionPopup::NoIcon ? mission.text : "");
}

// A goal listed twice is checked at its first place only.
void MissionManager::CheckListed(int number) {
  if (RandomMission1 == number) {
    SetPicture(Mission1Check, checkGreen);
  } else if (RandomMission2 == number) {
    SetPicture(Mission2Check, checkGreen);
  } else if (RandomMission3 == number) {
    SetPicture(Mission3Check, checkGreen);
  }
}

// Returns a reference, so the fallback is static and outlives the call.
const std::string& MissionManager::Icon(MissionIcon icon) const {
  static const std::string kNone;
  switch (icon) {
    case MissionIcon::Trophy: return trophySprite;
    case MissionIcon::Rocket: return rocketSprite;
    case MissionIcon::Fish: return fishSprite;
    case MissionIcon::Coin: return coinSprite;
    case MissionIcon::MangoShooter: return mangoshooterSprite;
    case MissionIcon::PlasmaShooter: return plasmashooterSprite;
    case MissionIcon::GrandpaTeeth: return grandpateethSprite;
    case MissionIcon::RedGun: return redgunSprite;
    case MissionIcon::None: break;
  }
  return kNone;
}

void MissionManager::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

}  // namespace game
