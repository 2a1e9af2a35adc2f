#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Image;
class Label;
}  // namespace plat

namespace game {

struct FishInfo;

// Shows the fish chosen for runs (PassData.fishSelected) in the hall: its body and tail pictures
// and its name, taken when the hall starts, after PassData has its choices.
class ChosenFishView : public plat::Component {
 public:
  plat::Ref<plat::Image> body;  // set in the scene
  plat::Ref<plat::Image> tail;  // set in the scene
  plat::Ref<plat::Label> name;  // set in the scene

  void OnStart() override;

  // The baked picture of a fish's body or tail, "art/fish/<id in lower case>_<part>" (`part` is
  // "body" or "tail"); an id not in the fish table gives the first fish's pictures, as it swims.
  static std::string FishArt(const std::string& fishId, const std::string& part);
  // The fish of the table with that id; the first fish for an unknown id.
  static const FishInfo& FishOf(const std::string& fishId);
};

}  // namespace game
