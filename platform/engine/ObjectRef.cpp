/*
 * Gives the Ref template its access to Engine and GameObject, which its header only
 * forward-declares, and finds objects by id so that no stored pointer has to be read first.
 */
#include "platform/engine/ObjectRef.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Engine.h"

namespace plat::ref_detail {

GameObject* LiveObject(const Engine* engine, std::uint64_t id) {
  if (!engine) return nullptr;
  GameObject* object = engine->FindById(id);
  // An object awaiting removal counts as gone although the engine still finds it.
  return object && !object->PendingRemoval() ? object : nullptr;
}

Engine* EngineOf(const GameObject& object) { return &object.engine(); }

std::uint64_t IdOf(const GameObject& object) { return object.Id(); }

const GameObject& OwnerOf(const Component& component) { return component.gameObject(); }

void UsedAfterRemoval() {
  std::fputs("a reference to a removed object was used\n", stderr);
  std::abort();
}

}  // namespace plat::ref_detail
