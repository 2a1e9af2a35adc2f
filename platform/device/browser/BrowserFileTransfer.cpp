#include "platform/device/browser/BrowserFileTransfer.h"

#include <emscripten.h>

#include <string>

namespace {

// The page's memory is shared with the workers; a download takes a copy of its own (slice), which
// a Blob needs.
EM_JS(void, DownloadFile, (const char* name, const std::uint8_t* bytes, int size), {
  const data = new Uint8Array(wasmMemory.buffer, bytes, size).slice();
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([data], {type: 'application/octet-stream'}));
  link.download = UTF8ToString(name);
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// One hidden file field for the page; what the player picks waits in Module.chosenFile (an empty
// array when it could not be read) until the game takes it.
EM_JS(void, ChooseFile, (double mostBytes), {
  let field = document.getElementById('driftscale-file');
  if (!field) {
    field = document.createElement('input');
    field.type = 'file';
    field.id = 'driftscale-file';
    field.hidden = true;
    document.body.appendChild(field);
    field.addEventListener('change', () => {
      const file = field.files && field.files[0];
      field.value = "";
      if (!file) return;
      file.slice(0, Number(field.dataset.most) + 1).arrayBuffer().then(
          (data) => { Module.chosenFile = new Uint8Array(data); },
          () => { Module.chosenFile = new Uint8Array(0); });
    });
  }
  field.dataset.most = String(mostBytes);
  field.click();
});

EM_JS(double, ChosenFileSize, (), { return Module.chosenFile ? Module.chosenFile.length : -1; });

EM_JS(void, TakeChosenFile, (std::uint8_t* into), {
  new Uint8Array(wasmMemory.buffer).set(Module.chosenFile, into);
  Module.chosenFile = null;
});

}  // namespace

namespace plat {

void BrowserFileTransfer::Offer(std::string_view name, std::span<const std::uint8_t> bytes) {
  const std::string text(name);
  DownloadFile(text.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void BrowserFileTransfer::Choose(std::size_t mostBytes) { ChooseFile(static_cast<double>(mostBytes)); }

std::optional<std::vector<std::uint8_t>> BrowserFileTransfer::TakeChosen() {
  const double size = ChosenFileSize();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  TakeChosenFile(bytes.data());
  return bytes;
}

}  // namespace plat
