/*
 * Holds an id instead of an address and looks it up at each Get, where an object pending removal
 * already counts as gone.
 */
#include "platform/engine/ObjectRef.h"

#include "platform/engine/Engine.h"

namespace plat {

ObjectRef::ObjectRef(const GameObject* object)
    : engine_(object ? &object->engine() : nullptr), id_(object ? object->Id() : 0) {}

GameObject* ObjectRef::Get() const {
  if (!engine_) return nullptr;
  GameObject* object = engine_->FindById(id_);
  return object && !object->PendingRemoval() ? object : nullptr;
}

}  // namespace plat
