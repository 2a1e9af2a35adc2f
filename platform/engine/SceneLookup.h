#pragma once

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace plat {

// The component T on the first object tagged `tag`; null when there is no such object (or, unless
// `includeInactive`, none that is active) or it has no T.
template <class T>
T* FindComponentWithTag(const Engine& engine, std::string_view tag, bool includeInactive = false) {
  GameObject* object = engine.FindWithTag(tag, includeInactive);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Shows or hides an object that may not be there: a scene part left unset, or one since removed.
inline void SetShown(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline void SetShown(const ObjectRef& object, bool shown) { SetShown(object.Get(), shown); }

// Runs the operation named `operation` of the first component of `object` that lists it, as a
// control bound to that object would; false when no component lists it.
inline bool CallOperation(GameObject& object, std::string_view operation) {
  for (const auto& component : object.Components()) {
    if (component->HasOperation(operation)) return component->Call(operation);
  }
  return false;
}

}  // namespace plat
