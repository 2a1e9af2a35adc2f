/*
 * Remembers the tag and name of the latest harmful contact; other contacts change nothing.
 */
#include "run/report/HitWatch.h"

#include "platform/engine/GameObject.h"

namespace game {

void HitWatch::OnTriggerEnter(plat::GameObject& other) {
  for (const char* tag : {"Enemy", "obstacle", "Boss"}) {
    if (other.CompareTag(tag)) last_ = {tag, other.Name()};
  }
}

}  // namespace game
