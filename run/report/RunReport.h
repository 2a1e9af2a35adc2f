#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "run/report/HitWatch.h"

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// The record of the first stage run a program plays, for the headless runner's --run-report: how
// long the run lasted and how far the fish swam, what took the fish's health and what ended the
// run, the coins and ducks it earned, the goals reached and each boss from its arrival to its
// death; and the shop's prices, to turn what a run earns into the play it takes to buy things. It only watches (it draws nothing from the random source and presses nothing), so a run
// plays the same with it as without it. It lives through scene changes.
//
// The run lasts from its first frame until the finish panel opens (or the stage is left another
// way), or, when nobody answers a ran-out panel, until that panel opened; a run still going when
// the program ends lasts until then.
class RunReport : public plat::Component {
 public:
  static RunReport& Attach(plat::Engine& engine);

  void OnUpdate() override;

  // The run has ended and its stage was left a moment ago, or a ran-out panel has stood unanswered
  // for half a minute: nothing the run does is still to come.
  bool Done() const;
  // The report, with the goals reached and the wallet as the save holds them now.
  nlohmann::ordered_json ToJson() const;
  // Writes ToJson() into `path`; false when the file cannot be written.
  bool Write(const std::string& path) const;

 private:
  struct Moment {
    double real = 0.0;  // real seconds since the run's first frame
    double game = 0.0;  // game seconds of the run
  };
  struct Boss {
    std::uint64_t id;
    std::string name;
    Moment arrived;
    bool died = false;
    Moment death;
  };
  enum class End { NotYet, Finished, Left };
  // What came into and went out of a purse of the save, watched frame by frame.
  struct Flow {
    int last = 0;
    int earned = 0;
    int spent = 0;
    void Follow(int amount);
  };

  void Begin();
  void TallyHealth();
  void FollowBoss();
  Moment Now() const;
  std::string EndName() const;
  Moment EndMoment() const;
  nlohmann::ordered_json HealthJson() const;
  nlohmann::ordered_json BossesJson() const;
  nlohmann::ordered_json GoalsJson() const;
  nlohmann::ordered_json CountersJson() const;

  bool started_ = false;
  End end_ = End::NotYet;
  std::string scene_;
  double realStart_ = 0.0;
  double gameSeconds_ = 0.0;  // game time of the run's frames so far
  Moment finished_;
  double leftAt_ = -1.0;  // real time at which the run's stage was left
  int distance_ = 0;
  int bossesBeaten_ = 0;
  int coins_ = 0;
  int ducks_ = 0;
  int shownHealth_ = 0;
  bool ranOut_ = false;  // a ran-out panel is open for this loss of health
  int ranOuts_ = 0;
  Moment lastRanOut_;
  HitWatch::Hitter endedBy_;
  std::map<std::pair<std::string, std::string>, double> healthTaken_;  // by tag and name
  std::vector<Boss> bosses_;
  std::unique_ptr<SaveData> startSave_;
  Flow coinFlow_;  // from the run's start to the program's end: goals paid on the map count too
  Flow duckFlow_;
};

}  // namespace game
