// driftscale-save: inspects, makes and changes save files, for players backing up their progress
// and for testers setting up a save; `fields` lists the record's fields and the tables that name
// them for the scripts that make and check saves. Every error goes to standard error with exit code 2, and a
// command that fails leaves the file as it was. Files are written the way the game writes them
// (a fresh temporary file renamed over the save, through a link to its target); `new` never
// replaces a file that is there unless --force is given; `new` and `set` refuse a save folder that
// a running game holds, since the game would write its own record back over the change.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/CatalogueJson.h"
#include "core/save/SaveData.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveJson.h"
#include "platform/device/FileClaim.h"

namespace {

constexpr int kError = 2;

int Fail(const std::string& message) {
  std::cerr << "driftscale-save: " << message << '\n';
  return kError;
}

std::optional<SaveData> ReadRecord(const SaveFile& file, std::string& error) {
  SaveFileRead read = file.Read();
  error = WhyNoRecord(read, file.Path().string());
  return std::move(read.data);
}

int Dump(const SaveFile& file) {
  std::string error;
  const std::optional<SaveData> data = ReadRecord(file, error);
  if (!data) return Fail(error);
  // Texts are kept as the file holds them; bytes that are not UTF-8 are shown as U+FFFD.
  std::cout << SaveDataToJson(*data).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return 0;
}

int Fields() {
  std::cout << game::CatalogueJson().dump(2) << '\n';
  return 0;
}

int Written(const SaveWriteResult& written) { return written ? 0 : Fail(written.error); }

// Holds the file (its folder, and the folder of the file a link leads to) while the tool changes
// it, so that no game starts on it meanwhile; none, with the message given, when a running game
// holds it. A folder that cannot be locked is changed all the same: no game can hold it either,
// and a game that cannot hold its save does not save.
std::optional<plat::FileClaim> HoldFile(const SaveFile& file, std::string& error) {
  plat::FileClaim claim(file.Path());
  if (claim.state() != plat::FileClaim::State::TakenElsewhere) return claim;
  error = "a game is running with the save folder " + claim.Folder().string() + "; close it first";
  return std::nullopt;
}

int New(const SaveFile& file, bool force) {
  std::string error;
  const auto held = HoldFile(file, error);
  if (!held) return Fail(error);
  SaveData data;
  data.LastOpenTime = SaveDateTime::LocalNow();
  if (!force) return Written(file.Create(data));
  return Written(file.Write(data));
}

int Set(const SaveFile& file, const std::vector<std::string>& assignments) {
  std::string error;
  const auto held = HoldFile(file, error);
  if (!held) return Fail(error);
  std::optional<SaveData> data = ReadRecord(file, error);
  if (!data) return Fail(error);
  for (const std::string& assignment : assignments) {
    if (const auto problem = SetSaveField(*data, assignment)) return Fail(*problem);
  }
  return Written(file.Write(*data));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads, makes and changes Driftscale save files (tolvo.games)."};
  app.require_subcommand(1);
  std::string path;
  std::vector<std::string> assignments;

  CLI::App* dump = app.add_subcommand("dump", "Print the save record as one JSON object, fields in record order.");
  dump->add_option("FILE", path, "save file")->required();
  bool force = false;
  CLI::App* make = app.add_subcommand("new", "Write the record of a new game into FILE, which must not exist yet.");
  make->add_option("FILE", path, "save file")->required();
  make->add_flag("--force", force, "Replace FILE when it exists (its progress is lost)");
  CLI::App* fields = app.add_subcommand(
      "fields", "Print the record's fields and the stages, fish, guns, power-ups and goals that name them, as JSON.");
  CLI::App* set = app.add_subcommand("set", "Change fields of the record in FILE.");
  set->add_option("FILE", path, "save file")->required();
  set->add_option("FIELDS", assignments,
                  "Int32: a whole number; Boolean: true or false; String: the text, a JSON string, or null "
                  "for no text; DateTime: now, YYYY-MM-DDTHH:MM:SS[.fffffff][Z] or "
                  "{\"ticks\": N, \"kind\": \"Local\"}")
      ->type_name("NAME=VALUE")
      ->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kError;
  }

  if (*fields) return Fields();
  const SaveFile file(path);
  if (*dump) return Dump(file);
  if (*make) return New(file, force);
  return Set(file, assignments);
}
