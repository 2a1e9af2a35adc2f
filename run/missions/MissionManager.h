#pragma once

#include <string>
#include <vector>

#include "core/MissionTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
class Image;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// Watches the 44 lifetime goals every frame in each scene that carries a mission board (the runs,
// the hall and the shop). A goal reached for the first time plays the achievement sound, shows its
// popup, pays its coins through the wallet and is marked done in the save record, which is written
// at once; several goals can complete in one frame. In a run (`isGameplay`) it also draws the
// run's three missions, lists them on the pause panel and checks a listed one off when its goal
// is reached during the run.
//
// Icons and the check are picture names (baked paths without extension).
class MissionManager : public plat::Component {
 public:
  static constexpr int kMissionCount = MissionTable::kCount;

  plat::Ref<plat::SoundSource> audioMan;  // tag "AudioMan", found before the first frame
  std::string achievementSFX;             // scene
  // The popup (scene): its icon object, the texts beside the icon and the texts without one.
  plat::ObjectRef missionImg;
  plat::Ref<plat::Label> missionTextImg;
  plat::Ref<plat::Label> missionTextImgMultiline;
  plat::Ref<plat::Label> missionText;
  plat::Ref<plat::Label> missionTextMultiline;
  // The eight icons (scene).
  std::string trophySprite;
  std::string rocketSprite;
  std::string fishSprite;
  std::string coinSprite;
  std::string mangoshooterSprite;
  std::string plasmashooterSprite;
  std::string grandpateethSprite;
  std::string redgunSprite;
  plat::ObjectRef achievementBoard;  // scene: its state "animateIn" brings it on screen
  SaveData* saveData = nullptr;
  plat::Ref<CoinDuckManager> coinduckmgr;  // tag "CoinDuckManager", found before the first frame
  int RandomMission1 = 0;
  int RandomMission2 = 0;
  int RandomMission3 = 0;
  // The pause panel's list (scene): the three missions' texts and checks, and the icons of the first
  // and the third (the second is listed by its text alone).
  plat::ObjectRef mission1ImgObj;
  plat::ObjectRef mission3ImgObj;
  plat::Ref<plat::Image> Mission1Img;
  plat::Ref<plat::Image> Mission3Img;
  plat::Ref<plat::Label> Mission1PauseText;
  plat::Ref<plat::Label> Mission2PauseText;
  plat::Ref<plat::Label> Mission3PauseText;
  plat::Ref<plat::Image> Mission1Check;
  plat::Ref<plat::Image> Mission2Check;
  plat::Ref<plat::Image> Mission3Check;
  std::string checkGreen;  // scene
  bool isGameplay = false;  // scene: set in run scenes
  std::vector<std::string> missionTexts = std::vector<std::string>(kMissionCount);
  std::vector<std::string> missionSprites = std::vector<std::string>(kMissionCount);

  void OnStart() override;
  void OnUpdate() override;

  void initializeGameplayMission();
  void SaveGameData();

 private:
  int DrawMission();
  void Complete(int number, const Mission& mission);
  void FillPopup(const Mission& mission);
  void CheckListed(int number);
  void ListOnPausePanel(int number, const plat::Ref<plat::Image>& icon, const plat::ObjectRef& iconObject,
                        const plat::Ref<plat::Label>& text);
  const std::string& Icon(MissionIcon icon) const;
};

}  // namespace game
