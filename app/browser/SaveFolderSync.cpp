/*
 * Keeps a memory folder and its IndexedDB copy in step. The JavaScript helpers share one state
 * object, Module.saveFolder, which Load() creates, so it has to run before Ready() or
 * PushChanges(). A push goes out when the folder's listing differs from the last one sent, or
 * after a failure.
 */
#include "app/browser/SaveFolderSync.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <system_error>

namespace {

// Mounts IndexedDB's copy at `folder` and fills it; Module.saveFolder keeps the state of the
// pushes: one at a time, and a push asked for during one follows it.
EM_JS(void, LoadSaveFolder, (const char* where), {
  const folder = UTF8ToString(where);
  const saves = {ready: false, pushing: false, again: false, failed: false};
  Module.saveFolder = saves;
  saves.push = function() {
    if (saves.pushing) {
      // Several requests during one push collapse into a single follow-up.
      saves.again = true;
      return;
    }
    saves.pushing = true;
    // False copies memory to IndexedDB; true, as in the load below, copies the other way.
    FS.syncfs(false, function(error) {
      if (error) console.error('driftscale: the game could not be saved in the browser', error);
      saves.failed = !!error;
      saves.pushing = false;
      if (saves.again) {
        // Cleared before the follow-up starts, else each push would start another without end.
        saves.again = false;
        saves.push();
      }
    });
  };
  try {
    FS.mkdir(folder);
  } catch (error) {
    // already there
  }
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(true, function(error) {
    if (error) console.error('driftscale: the saved games could not be read', error);
    saves.ready = true;
  });
});

EM_JS(int, SaveFolderReady, (), { return Module.saveFolder.ready ? 1 : 0; });

// True once after a push failed.
EM_JS(int, TakePushFailure, (), {
  const failed = Module.saveFolder.failed;
  Module.saveFolder.failed = false;
  return failed ? 1 : 0;
});

EM_JS(void, PushSaveFolder, (), { Module.saveFolder.push(); });

}  // namespace

namespace app {

SaveFolderSync::SaveFolderSync(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SaveFolderSync::Load() { LoadSaveFolder(folder_.c_str()); }

bool SaveFolderSync::Ready() const { return SaveFolderReady() != 0; }

SaveFolderSync::Listing SaveFolderSync::List() const {
  Listing listing;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty listing instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    struct stat found {};
    if (::lstat(entry.path().c_str(), &found) != 0) continue;  // gone meanwhile: its removal shows
    listing[entry.path().filename().string()] = {static_cast<std::int64_t>(found.st_size),
                                                 static_cast<std::int64_t>(found.st_mtime),
                                                 static_cast<std::uint64_t>(found.st_ino)};
  }
  return listing;
}

void SaveFolderSync::PushChanges() {
  // Reading the failure also clears it, so one failed push causes one retry.
  const bool failed = TakePushFailure() != 0;
  Listing now = List();
  if (now == pushed_ && !failed) return;
  // Remembered before the push has finished; if it fails, the flag brings the retry although the
  // listing is unchanged.
  pushed_ = std::move(now);
  PushSaveFolder();
}

}  // namespace app
