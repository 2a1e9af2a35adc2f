/*
 * Reads the save into a record and writes it back by way of a temporary file that is renamed into
 * place. Load clears leftover temporaries, reads, and moves a damaged file out of the way, while
 * Read only reports a state. Write encodes the record and passes through WriteTemp and
 * ReplaceWithTemp; Create shares the first step but ends in a rename that refuses to replace. The
 * object holds just the path, and links are resolved afresh at each use.
 */
#include "core/save/SaveFile.h"

#include <cerrno>
#include <exception>
#include <system_error>
#include <vector>

#include "core/save/SaveStream.h"
#include "platform/device/AtomicFile.h"
#include "platform/engine/Log.h"

namespace {

namespace fs = std::filesystem;
using plat::AtomicFile;

constexpr const char* kTooLarge = "it is larger than any save";
// Bounds the search for a free name in MoveAside, so a folder full of damaged files can't keep it
// looping.
constexpr int kMostDamagedNames = 100;

}  // namespace

fs::path SaveFile::Target() const { return AtomicFile::LinkTarget(path_); }

fs::path SaveFile::DamagedPath() const {
  fs::path damaged = Target();
  damaged += ".damaged";
  return damaged;
}

bool SaveFile::IsTempName(const fs::path& target, std::string_view name) { return AtomicFile::IsTempName(target, name); }

SaveFileRead SaveFile::Read() const {
  AtomicFile::ReadResult read = AtomicFile::Read(path_, SaveFile::kMostBytes);
  switch (read.state) {
    case AtomicFile::ReadState::Missing:
      return {SaveFileState::Missing, std::nullopt, {}, {}, {}};  // also a link to nowhere yet
    case AtomicFile::ReadState::TooLarge:
      return {SaveFileState::Damaged, std::nullopt, kTooLarge, {}, {}};
    case AtomicFile::ReadState::Unusable:
      return {SaveFileState::Unusable, std::nullopt, std::move(read.error), {}, {}};
    case AtomicFile::ReadState::Read:
      break;
  }
  SaveFileRead loaded = FromBytes(read.bytes);
  // The id is added here because FromBytes sees only bytes and can't tell which file they came
  // from.
  loaded.id = read.id;
  return loaded;
}

SaveFileRead SaveFile::FromBytes(std::span<const std::uint8_t> bytes) {
  // Read has applied this limit already; the check here serves callers that bring their own bytes.
  if (bytes.size() > kMostBytes) return {SaveFileState::Damaged, std::nullopt, kTooLarge, {}, {}};
  SaveDecodeResult decoded = SaveStream::Decode(bytes);
  if (!decoded.data) return {SaveFileState::Damaged, std::nullopt, std::move(decoded.error), {}, {}};
  return {SaveFileState::Loaded, std::move(decoded.data), {}, {}, {}};
}

std::string WhyNoRecord(const SaveFileRead& read, std::string_view what) {
  const std::string name(what);
  switch (read.state) {
    case SaveFileState::Loaded: return {};
    case SaveFileState::Missing: return name + ": no such file";
    case SaveFileState::Damaged: return name + " is no save file: " + read.error;
    case SaveFileState::Unusable: return name + " cannot be used: " + read.error;
  }
  return {};
}

SaveFileRead SaveFile::Load() const {
  RemoveLeftoverTemps();
  SaveFileRead read = Read();
  // Only damaged content is moved. An unusable file may hold good progress that can't be reached
  // just now, so it stays in place.
  if (read.state == SaveFileState::Damaged) read.keptAs = MoveAside(read.error);
  if (read.state == SaveFileState::Unusable) {
    plat::Log("Save file " + path_.string() + " cannot be used (" + read.error +
              "); it is left as it is and this game is not saved");
  }
  return read;
}

SaveWriteResult SaveFile::Write(const SaveData& data) const {
  try {
    return WriteBytes(SaveStream::Encode(data));
  } catch (const std::exception& error) {  // out of memory while encoding
    return {std::string("the record could not be encoded: ") + error.what()};
  }
}

SaveWriteResult SaveFile::WriteBytes(std::span<const std::uint8_t> bytes) const {
  std::string error;
  const std::optional<fs::path> temp = WriteTemp(bytes, error);
  if (!temp) return {error};
  return ReplaceWithTemp(*temp);
}

SaveWriteResult SaveFile::Create(const SaveData& data) const {
  // A quick refusal before anything is encoded or written. It doesn't settle the matter, since a
  // file can still appear before the rename below.
  if (AtomicFile::Exists(path_)) return {path_.string() + " exists already"};
  std::string error;
  const std::optional<fs::path> temp = WriteTemp(SaveStream::Encode(data), error);
  if (!temp) return {error};
  // The rename itself refuses an existing name, so a file made since the first check is kept and
  // reported with the same message.
  if (const int failed = AtomicFile::RenameNoReplace(*temp, path_); failed != 0) {
    AtomicFile::Remove(*temp);
    return {failed == EEXIST ? path_.string() + " exists already"
                             : "cannot make " + path_.string() + ": " + AtomicFile::ErrorText(failed)};
  }
  AtomicFile::SyncFolder(path_);
  return {};
}

std::optional<fs::path> SaveFile::WriteTemp(std::span<const std::uint8_t> bytes, std::string& error) const {
  return AtomicFile::WriteTempBeside(Target(), bytes, error);
}

SaveWriteResult SaveFile::ReplaceWithTemp(const fs::path& temp) const { return {AtomicFile::Replace(temp, Target())}; }

// Our own leftovers only: regular files of our temporary pattern beside the target, and the one
// fixed temporary name that earlier versions wrote beside the save. Folders and links are left.
void SaveFile::RemoveLeftoverTemps() const {
  // The older name was formed from the path itself, so it lies beside a link, whereas the newer
  // temporaries lie beside the link's target.
  fs::path legacy = path_;
  legacy += ".tmp";
  AtomicFile::RemoveIfRegularFile(legacy);
  const fs::path target = Target();
  std::error_code error;
  // The error code overloads don't throw: a folder that can't be listed ends the loop and loading
  // goes on.
  for (fs::directory_iterator entry(AtomicFile::FolderOf(target), error), end; !error && entry != end; entry.increment(error)) {
    if (IsTempName(target, entry->path().filename().string())) AtomicFile::RemoveIfRegularFile(entry->path());
  }
}

// Keeps the damaged file under the first free damaged name; an older damaged file stays too.
fs::path SaveFile::MoveAside(const std::string& why) const {
  // Moving the target rather than the path leaves a link standing, so the next write goes through
  // it to the same place.
  const fs::path target = Target();
  int failed = 0;
  for (int n = 1; n <= kMostDamagedNames; ++n) {
    fs::path aside = DamagedPath();
    // For a target named tolvo.games the names tried are tolvo.games.damaged, then
    // tolvo.games.damaged-2, and so on up to -100.
    if (n > 1) aside += "-" + std::to_string(n);
    failed = AtomicFile::RenameNoReplace(target, aside);
    if (failed == 0) {
      AtomicFile::SyncFolder(target);
      plat::Log("Save file " + path_.string() + " cannot be read (" + why + "); moved aside as " + aside.string() +
                ", starting a new save");
      return aside;
    }
    // These errors mean that something, a file or a folder, already has the name, so the next
    // number is tried. Other errors, such as a denied permission, end the search.
    if (failed != EEXIST && failed != EISDIR && failed != ENOTEMPTY && failed != ENOTDIR) break;
  }
  plat::Log("Save file " + path_.string() + " cannot be read (" + why + ") nor moved aside (" + AtomicFile::ErrorText(failed) +
            "); it is left as it is and this game is not saved");
  // The empty path leaves keptAs empty, which tells the caller of Load that the damaged file is
  // still in place.
  return {};
}
