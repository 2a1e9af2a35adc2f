#include "run/weapons/AudioManSound.h"

#include "platform/engine/Engine.h"
#include "platform/present/audio/SoundSource.h"

namespace game {

void PlayOnAudioMan(plat::Engine& engine, const std::string& clip) {
  if (clip.empty()) return;
  auto* audioMan = engine.FindWithTag("AudioMan");
  if (auto* source = audioMan ? audioMan->GetComponent<plat::SoundSource>() : nullptr) source->PlayOneShot(clip);
}

}  // namespace game
