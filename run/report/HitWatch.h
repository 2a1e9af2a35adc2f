#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace game {

// On the player fish, beside its own contact handling: notes the last thing that touched the fish
// and could hurt it (an enemy, an obstacle or a boss), by its tag and name, so that a run report
// can tell what each loss of health came from. It only looks.
class HitWatch : public plat::Component {
 public:
  struct Hitter {
    std::string tag;
    std::string name;
  };

  void OnTriggerEnter(plat::GameObject& other) override;
  const Hitter& Last() const { return last_; }

 private:
  Hitter last_;
};

}  // namespace game
