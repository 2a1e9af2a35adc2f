#pragma once

namespace plat {
class Engine;
}

namespace scenes {

struct StageData;

// The stage's world behind and around the fish: the far, middle and near layers of its backdrop
// drifting at their own speeds, the moving water surface, the cargoship sailing along it and,
// where the stage has one, the harbour crane on the quay.
void AddStageBackdrop(plat::Engine& engine, const StageData& stage);

}  // namespace scenes
