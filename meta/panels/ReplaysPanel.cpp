/*
 * Lists the kept replay files, asks for one to be played, and passes files in and out through the
 * device. Show reads the files into shown_, and the row operations index that list, so a row's
 * number means the same run on screen and in Watch or Export. An import is spread over frames:
 * ImportReplay asks for a file and sets choosing_, OnUpdate polls until the bytes come, and Import
 * checks them, writes them and lists the runs again.
 */
#include "meta/panels/ReplaysPanel.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/StageTable.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SessionRequest.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Phrase.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "services/replay/ReplayFile.h"
#include "services/replay/ReplayStore.h"

namespace game {
namespace {

// An id the stage table lacks is shown as it stands, so its run still gets a row.
std::string StageName(std::string_view id) {
  const StageInfo* stage = StageTable::Find(id);
  return stage != nullptr ? std::string(stage->shownName) : std::string(id);
}

// "Arthur Lake, 412 m", the stage's name in the player's language.
plat::Phrase RunPhrase(const std::string& stage, std::uint64_t distance) {
  return plat::Phrase(plat::Tr("{stage}, {distance} m"), {{"stage", stage, true}, {"distance", std::to_string(distance)}});
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened yields no bytes: the first iterator already equals the end one.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written whole or not at all: through a new file put in place.
bool WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  // The error is not looked at here: if the folder is still missing, the stream below fails to
  // open and its flush reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path fresh = file.string() + ".new";
  {
    // The enclosing block closes the stream before the rename, since some systems will not rename
    // a file that is still open.
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  // Takes the place of an earlier file of that name, which stays untouched when a step before this
  // fails.
  std::filesystem::rename(fresh, file, error);
  return !error;
}

}  // namespace

ReplaysPanel::ReplaysPanel() {
  for (std::size_t row = 0; row < kRows; ++row) {
    // Rows count from 0, giving "Watch0" to "Watch6" for seven rows; the number is captured by
    // value because the loop variable is gone when the operation runs.
    DefineOperation("Watch" + std::to_string(row), [this, row] { Watch(row); });
    DefineOperation("Export" + std::to_string(row), [this, row] { Export(row); });
  }
  for (const int speed : kSpeeds) DefineOperation("Speed" + std::to_string(speed), [this, speed] { ChooseSpeed(speed); });
  DefineOperation("ImportReplay", [this] { ImportReplay(); });
}

void ReplaysPanel::OnUpdate() {
  // The transfer is shared through the device, so this panel takes a file only after it has asked
  // for one.
  if (!choosing_) return;
  if (auto chosen = engine().System<plat::Device>().fileTransfer().TakeChosen()) {
    choosing_ = false;
    Import(*chosen);
  }
}

std::filesystem::path ReplaysPanel::Folder() const {
  return ReplayStore(engine().System<plat::Device>().storage().Path()).Folder();
}

// The order of gathering is the order on screen: the imported file, the last run, then the bests
// in the stage table's order. Files not found add nothing, so later ones move up.
std::vector<ReplaysPanel::Entry> ReplaysPanel::Entries() const {
  const ReplayStore store(engine().System<plat::Device>().storage().Path());
  std::vector<std::pair<std::filesystem::path, const char*>> files;
  if (std::filesystem::path brought = store.Folder() / kImportedName; std::filesystem::is_regular_file(brought)) {
    files.emplace_back(brought, plat::Tr("Brought in"));
  }
  if (auto latest = store.Latest()) files.emplace_back(*latest, plat::Tr("Last run"));
  for (const StageInfo& stage : StageTable::All()) {
    if (auto best = store.BestOf(stage.id)) files.emplace_back(*best, plat::Tr("Best run"));
  }
  std::vector<Entry> entries;
  for (auto& [file, title] : files) {
    // Counts the readable runs, not the files tried: of eight files with the second damaged, the
    // other seven still fill rows 0 to 6.
    if (entries.size() == kRows) break;
    const ReplayRead read = ReadReplayFile(file);
    if (!read.file) continue;  // a damaged file is no run to show
    Entry entry{file, title, StageName(read.file->stage), read.file->distance, read.file->Playable() == ReplayProblem::None};
    entries.push_back(std::move(entry));
  }
  return entries;
}

void ReplaysPanel::Show() {
  shown_ = Entries();
  // Rows past the end of the list get null and are hidden; with three runs, rows 3 to 6 disappear.
  for (std::size_t row = 0; row < kRows; ++row) ShowRow(rows[row], row < shown_.size() ? &shown_[row] : nullptr);
  if (plat::Label* line = emptyLine.Get()) line->gameObject().SetActive(shown_.empty());
}

void ReplaysPanel::ShowRow(Row& row, const Entry* entry) {
  plat::GameObject* root = row.root.Get();
  if (root == nullptr) return;
  root->SetActive(entry != nullptr);
  if (entry == nullptr) return;
  if (plat::Label* title = row.title.Get()) title->text = entry->title;
  if (plat::Label* detail = row.detail.Get()) detail->SetPhrase(RunPhrase(entry->stage, entry->distance));
  const bool watchable = engine().System<plat::SessionRequest>().watchable;
  if (plat::Button* watch = row.watch.Get()) watch->SetPressable(entry->playable && watchable);
}

void ReplaysPanel::Watch(std::size_t row) {
  // Checked again here because the operation can be called by name, whatever the control's look.
  if (row >= shown_.size() || !shown_[row].playable) return;
  auto& session = engine().System<plat::SessionRequest>();
  if (!session.watchable) return;
  if (audioSource != nullptr && !watchSfx.empty()) audioSource->PlayOneShot(watchSfx);
  session.AskToWatch({shown_[row].file, speed_});
}

// Only remembered: the speed goes out with the next Watch.
void ReplaysPanel::ChooseSpeed(int speed) { speed_ = speed; }

void ReplaysPanel::Export(std::size_t row) {
  if (row >= shown_.size()) return;
  const std::filesystem::path& file = shown_[row].file;
  // The bytes are read from disk at the press; the list keeps just the path.
  engine().System<plat::Device>().fileTransfer().Offer(file.filename().string(), FileBytes(file));
  Tell(plat::Phrase(plat::Tr("Your replay is on its way: {file}"), {{"file", file.filename().string()}}));
}

void ReplaysPanel::ImportReplay() {
  auto& transfer = engine().System<plat::Device>().fileTransfer();
  transfer.TakeChosen();  // a file chosen for a control left behind is not this one
  choosing_ = true;
  Tell(plat::Phrase(std::string(kChoosing)));
  transfer.Choose(ReplayFile::kMostBytes);
}

void ReplaysPanel::Import(const std::vector<std::uint8_t>& bytes) {
  const ReplayRead read = ReadReplay(bytes);
  // An empty reason means the replay may be imported; otherwise it is the reader's message or, for
  // a file that reads well, why it cannot be played.
  const std::string why = !read.file ? read.message : WhyNotPlayable(*read.file);
  if (!why.empty()) {
    plat::Log("Replay not imported: " + why);
    Tell(plat::Phrase(plat::Tr("That file cannot be watched: {why}. Nothing was changed."), {{"why", why}}), refusedSfx);
    return;
  }
  // The bytes are stored as they came, under one fixed name, so each import replaces the one
  // before.
  if (!WriteWhole(Folder() / kImportedName, bytes)) {
    Tell(plat::Phrase(std::string(kNotSaving)), refusedSfx);
    return;
  }
  plat::Log("Replay imported");
  // Reads the folder again, which puts the new file on the first row.
  Show();
  Tell(plat::Phrase(plat::Tr("Replay brought in: {stage}, {distance} m"),
                    {{"stage", StageName(read.file->stage), true}, {"distance", std::to_string(read.file->distance)}}),
       loadedSfx);
}

void ReplaysPanel::Tell(const plat::Phrase& message, const std::string& clip) {
  if (plat::Label* line = status.Get()) line->SetPhrase(message);
  if (audioSource != nullptr && !clip.empty()) audioSource->PlayOneShot(clip);
}

}  // namespace game
