#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/text/Tr.h"

namespace plat {
struct Phrase;
class Button;
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

struct ReplayFile;

// The hall's "Replays" panel: the runs kept beside the save (ReplayStore), each on a row with what
// it was and a control to watch it: the last run, then the best run of each stage in map order,
// and a replay the player brought in. The speed controls choose how fast a run plays at first,
// 1x, 2x or 4x (each shows grey but for the one chosen; the watching itself has its own controls,
// pause among them). Watching asks the
// program to play the file in place of the game (plat::SessionRequest); a run this build cannot
// play again exactly (another build's) is listed with its watch control grey and unpressable, as
// is every row where the program cannot play replays.
//
// Where the device hands files over itself (the page), each row's file can be exported under its
// own name and a replay file imported: read by the replay's own rules (a damaged or cut-off file,
// another kind of file, another build's, or one larger than any replay is refused with the reason,
// and nothing changes); a replay is kept as "imported.replay" among the others and shown first.
class ReplaysPanel : public plat::Component {
 public:
  static constexpr std::size_t kRows = 7;  // a brought replay, the last run and a best per stage
  static constexpr std::array kSpeeds{1, 2, 4};
  static constexpr std::string_view kImportedName = "imported.replay";
  static constexpr std::string_view kNone = plat::Tr("No replays yet: finish a run and it is kept here.");
  static constexpr std::string_view kChoosing = plat::Tr("Choose a replay file (.replay)");
  static constexpr std::string_view kNotSaving = plat::Tr("This game keeps no files, so no replay can be brought in.");

  struct Row {
    plat::ObjectRef root;
    plat::Ref<plat::Label> title;   // "Last run", "Best run", "Brought in"
    plat::Ref<plat::Label> detail;  // "Arthur Lake, 412 m"
    plat::Ref<plat::Button> watch;
    plat::Ref<plat::Button> exportControl;  // none where the device hands no files over
  };

  // Set in the scene.
  std::array<Row, kRows> rows{};
  plat::Ref<plat::Label> emptyLine;
  plat::Ref<plat::Label> status;  // how an export or import went; none where there are neither
  plat::SoundSource* audioSource = nullptr;  // on its own object
  std::string watchSfx, refusedSfx, loadedSfx;

  ReplaysPanel();
  void OnUpdate() override;

  // Reads the kept replays again and shows them (the hall calls it as the panel opens).
  void Show();
  void Watch(std::size_t row);
  void ChooseSpeed(int speed);
  int Speed() const { return speed_; }
  void Export(std::size_t row);
  void ImportReplay();

 private:
  struct Entry {
    std::filesystem::path file;
    const char* title;      // of the catalogue
    std::string stage;      // its shown name
    std::uint64_t distance;
    bool playable = false;
  };

  std::filesystem::path Folder() const;
  std::vector<Entry> Entries() const;
  void ShowRow(Row& row, const Entry* entry);
  void Import(const std::vector<std::uint8_t>& bytes);
  void Tell(const plat::Phrase& message, const std::string& clip = {});

  std::vector<Entry> shown_;
  int speed_ = 1;
  bool choosing_ = false;
};

}  // namespace game
