/*
 * Enters each element in the UiSystem on creation and takes it out on destruction.
 */
#include "platform/present/ui/UiRect.h"

#include "platform/engine/Engine.h"
#include "platform/present/ui/UiSystem.h"

namespace plat {

void UiRect::OnCreate() { engine().System<UiSystem>().Add(*this); }

void UiRect::OnDestroy() { engine().System<UiSystem>().Remove(*this); }

}  // namespace plat
