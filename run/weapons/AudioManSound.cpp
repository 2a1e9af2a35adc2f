/*
 * Looks up the tagged sound source afresh on each call, so callers need not keep a pointer to it.
 */
#include "run/weapons/AudioManSound.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"

namespace game {

void PlayOnAudioMan(plat::Engine& engine, const std::string& clip) {
  if (clip.empty()) return;
  if (auto* source = plat::FindComponentWithTag<plat::SoundSource>(engine, "AudioMan")) source->PlayOneShot(clip);
}

}  // namespace game
