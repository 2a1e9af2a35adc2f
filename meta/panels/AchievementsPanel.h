#pragma once

#include <string>
#include <vector>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/text/Phrase.h"

namespace plat {
class GameObject;
class Image;
class Label;
class ScrollArea;
}  // namespace plat

namespace game {

struct Mission;

// The achievements screen of the game service where the game is its own service (a desktop): the
// 44 lifetime goals in mission order, each with its icon, text and coin reward, whether it is
// reached, and, where a counter stands behind it, how far it has come ("rockets fired 37 / 50").
// It opens over the darkening overlay on the object tagged "AchievementsPanel" (the game-service
// handler finds it there), at the top of its list, and closes like the hall's other panels.
class AchievementsPanel : public plat::Component {
 public:
  // One goal's row, set in the scene.
  struct Row {
    plat::Ref<plat::Image> card;           // tinted gold once the goal is reached
    plat::ObjectRef reached;   // the check shown once it is reached ...
    plat::ObjectRef open;      // ... and the empty star while it is not
    plat::Ref<plat::Label> progress;       // how far its counter has come, or what else it takes
  };

  plat::ObjectRef blackPanel;  // set in the scene: the darkening overlay
  plat::ObjectRef panel;       // set in the scene: the panel to show and hide
  plat::Ref<plat::ScrollArea> list;        // set in the scene: the scrolled list of the rows
  plat::Ref<plat::Label> summary;          // set in the scene: "12 of 44 reached"
  std::vector<Row> rows;                   // set in the scene: one per goal, in mission order

  AchievementsPanel();

  void Open();
  void Close();
  void AchievementsDeactive();

  // The progress line of a goal as the record stands: "rockets fired 37 / 50" for a counted
  // goal, "reached" once reached, a hint for a goal that is owned rather than counted.
  static plat::Phrase ProgressText(const Mission& mission, const SaveData& save);
  // Whether the panel shows the goal reached: its flag, or for a goal without a rule its owned thing.
  static bool ShownReached(const Mission& mission, const SaveData& save);

 private:
  void Refresh();
};

}  // namespace game
