/*
 * Steps the game through its languages and keeps the choice. The text catalogue holds the current
 * language, and both the next one and the caption are worked out from it, so this control stores
 * no language itself.
 */
#include "meta/panels/LanguageSettings.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/present/text/TextCatalogue.h"
#include "platform/present/ui/Label.h"
#include "services/GameLanguage.h"

namespace game {

LanguageSettings::LanguageSettings() { DefineOperation("NextLanguage", [this] { NextLanguage(); }); }

void LanguageSettings::OnStart() { ShowName(); }

void LanguageSettings::NextLanguage() {
  const std::string next = GameLanguage::Next(engine().System<plat::TextCatalogue>().Language());
  if (GameLanguage::Show(engine(), next)) {
    const plat::StorageFolder& folder = engine().System<plat::Device>().storage();
    // Reached only when Show accepted the language, so one it turned down is never written.
    plat::Preferences preferences = plat::Preferences::Load(folder);  // the sound and the window stay as they are
    preferences.language = next;
    preferences.Save(folder);
  }
  ShowName();
}

void LanguageSettings::ShowName() {
  if (languageName == nullptr) return;
  const Language* shown = GameLanguage::Find(engine().System<plat::TextCatalogue>().Language());
  // A current language missing from the game's list gets the name of the list's first one.
  languageName->text = shown != nullptr ? shown->name : GameLanguage::All().front().name;
}

}  // namespace game
