/*
 * Looks the shared source up by name and creates it when missing, so later calls reuse it; a found
 * object without a SoundSource stays silent.
 */
#include "scenes/kit/UiSound.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"

namespace scenes::kit {

void PlayUiSound(plat::Engine& engine, const std::string& clip) {
  plat::GameObject* source = engine.FindByName("UiSound");
  if (source == nullptr) {
    source = &engine.CreateObject("UiSound");
    source->AddComponent<plat::SoundSource>();
  }
  if (auto* sound = source->GetComponent<plat::SoundSource>()) sound->PlayOneShot(clip);
}

}  // namespace scenes::kit
