#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace plat {
class BoxBlurEffect;
class GameObject;
}  // namespace plat

namespace game {

class GameplayProgression;
class ManagerIklan;
class SlowDownTime;

// Stops and resumes a run, on the object tagged "PauseManager". Pause and Resume belong to the
// pause panel (the world blurred behind it, ads asked for); StopTheGame and ResumeTheGame freeze
// the run behind the other panels: the tutorial, the ran-out panels and the finish panel. Every
// stop stores the best distance; every ResumeTheGame re-arms the health bar 2 seconds of real
// time later, so that the next loss of health opens a ran-out panel again.
class PauseTheGame : public plat::Component {
 public:
  static constexpr int kBlurIterations = 3;
  static constexpr int kBlurDownsample = 1;
  static constexpr double kBannerHookDelay = 4.0;  // game seconds
  static constexpr double kHealthReArmDelay = 2.0;  // real seconds

  plat::ObjectRef Camera;               // scene
  plat::Ref<plat::BoxBlurEffect> boxBlur;           // on Camera, found before the first frame
  plat::ObjectRef TimeScaleManagerObj;  // scene
  plat::Ref<SlowDownTime> timeScaleManager;         // found before the first frame
  plat::ObjectRef PausePanel;           // scene
  plat::Ref<ManagerIklan> adsManager;               // tag "AdsManager", found before the first frame

  PauseTheGame();
  void OnStart() override;

  void Pause();
  void Resume();
  void StopTheGame();
  void ResumeTheGame();
  plat::Routine reActivateHealth();
  // Would take down the banner asked for on pause; no banner is ever shown.
  void ForceDestroyBanner() {}

 private:
  GameplayProgression* Progression() const;
  void SetBlur(int iterations, int downsample);
  void SetPaused(bool paused);
  void RunAgain();
};

}  // namespace game
