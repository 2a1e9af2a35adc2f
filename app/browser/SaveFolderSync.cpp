#include "app/browser/SaveFolderSync.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <system_error>

namespace {

// Mounts IndexedDB's copy at `folder` and fills it; Module.saveFolder keeps what a push needs.
//
// A push reads the whole folder in the call that asks for it and hands it to one IndexedDB
// transaction at once: the files as they are at that moment, with no later look at the folder.
// (Emscripten's own two-way sync lists the folder, waits for IndexedDB's listing, and only then
// reads the files it listed: a save replaced meanwhile, a temporary file renamed over the record,
// was then gone, "no such file", and that push lost.) Started in the call, a push made as the page
// is hidden is under way before the handler returns, and is committed at once where the browser
// can. IndexedDB runs one store's read-write transactions in the order they were made, so pushes
// land in order and need no queue.
EM_JS(void, LoadSaveFolder, (const char* where), {
  const folder = UTF8ToString(where);
  const saves = {ready: false, failed: false, stored: new Set()};
  Module.saveFolder = saves;
  const snapshot = function() {
    const entries = new Map();
    const walk = function(dir) {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const info = FS.stat(path);
        if (FS.isDir(info.mode)) {
          entries.set(path, {timestamp: info.mtime, mode: info.mode});
          walk(path);
        } else if (FS.isFile(info.mode)) {
          entries.set(path, {timestamp: info.mtime, mode: info.mode, contents: FS.readFile(path)});
        }
      }
    };
    walk(folder);
    return entries;
  };
  const finished = function(entries, error) {
    if (error) console.error('driftscale: the game could not be saved in the browser', error);
    saves.failed = !!error;
    // After a failure the store may still hold what was removed here: removed again next time.
    if (!error) saves.stored.clear();
    for (const path of entries.keys()) saves.stored.add(path);
  };
  saves.push = function() {
    const entries = snapshot();
    IDBFS.getDB(folder, function(error, db) {
      if (error) return finished(entries, error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        entries.forEach(function(entry, path) { store.put(entry, path); });  // (emcc's minifier knows no destructuring)
        for (const path of saves.stored) {
          if (!entries.has(path)) store.delete(path);
        }
        if (transaction.commit) transaction.commit();
      } catch (thrown) {
        return finished(entries, thrown);
      }
      transaction.oncomplete = function() { finished(entries, null); };
      transaction.onabort = function() { finished(entries, transaction.error || 'the transaction was aborted'); };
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
    for (const path of snapshot().keys()) saves.stored.add(path);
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
  // The replays folder beside the save is the folder's too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, error)) {
    struct stat found {};
    if (::lstat(entry.path().c_str(), &found) != 0) continue;  // gone meanwhile: its removal shows
    listing[entry.path().lexically_relative(folder_).string()] = {static_cast<std::int64_t>(found.st_size),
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
