#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneChange.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

// The settings panel's save controls, where the device hands files over itself (the web page,
// whose save lives in the browser):
// - ExportSave gives the player the save file to keep: the record as it stands, in the save file's
//   own format and under its own name, "tolvo.games".
// - ImportSave asks for a save file and plays on it. The file is read by the save file's own rules
//   (a complete record of any version; a damaged or cut-off file, another kind of file or one
//   larger than any save is no save). A save replaces the record and is written like any change;
//   the wallet counts to its coins and ducks, the choices of fish and guns are read again, and
//   the hall opens anew on it. Anything else is refused with a message, and the record and its
//   file stay exactly as they were. A game that cannot save refuses every import.
class SaveTransfer : public plat::Component {
 public:
  static constexpr double kReopenWait = 1.5;  // seconds of game time the loaded message shows
  static constexpr std::string_view kExported = "Your save is on its way: tolvo.games";
  static constexpr std::string_view kChoosing = "Choose a save file (tolvo.games)";
  static constexpr std::string_view kLoaded = "Save loaded!";
  static constexpr std::string_view kNoSave = "That file is no Driftscale save. Nothing was changed.";
  static constexpr std::string_view kNotSaving = "This game cannot be saved, so no save can be loaded.";

  // Set in the scene.
  plat::Ref<plat::Label> status;          // the line that tells the player how it went
  plat::Ref<plat::SoundSource> audioSource;
  std::string loadedSfx;                  // played when a save is loaded
  std::string refusedSfx;                 // played when a file is refused
  plat::ObjectRef fadeToBlack;  // the hall's fade and music, to open it anew
  plat::ObjectRef music;

  SaveTransfer();
  void OnStart() override;
  void OnUpdate() override;

  void ExportSave();
  void ImportSave();

 private:
  void Import(const std::vector<std::uint8_t>& bytes);
  void Refuse(std::string_view message);
  void Tell(std::string_view message);
  void Play(const std::string& clip);

  SceneChange change_{*this};
  bool reopening_ = false;
};

}  // namespace game
