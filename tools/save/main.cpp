// driftscale-save: inspects, makes and changes save files, for players backing up their progress
// and for testers setting up a save. Every error goes to standard error with exit code 2, and a
// command that fails leaves the file as it was.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/save/SaveData.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveJson.h"
#include "platform/engine/Log.h"

namespace {

constexpr int kError = 2;

int Fail(const std::string& message) {
  std::cerr << "driftscale-save: " << message << '\n';
  return kError;
}

std::optional<SaveData> ReadRecord(const SaveFile& file, std::string& error) {
  SaveFileRead read = file.Read();
  if (read.state == SaveFileState::Missing) error = file.Path().string() + ": no such file";
  if (read.state == SaveFileState::Damaged) error = file.Path().string() + " is no save file: " + read.error;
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

int New(const SaveFile& file) {
  SaveData data;
  data.LastOpenTime = SaveDateTime::LocalNow();
  return file.Write(data) ? 0 : kError;
}

int Set(const SaveFile& file, const std::vector<std::string>& assignments) {
  std::string error;
  std::optional<SaveData> data = ReadRecord(file, error);
  if (!data) return Fail(error);
  for (const std::string& assignment : assignments) {
    if (const auto problem = SetSaveField(*data, assignment)) return Fail(*problem);
  }
  return file.Write(*data) ? 0 : kError;
}

}  // namespace

int main(int argc, char** argv) {
  // The save file's own log lines (a failed write) are errors of this tool.
  plat::SetLogSink([](std::string_view line) { std::cerr << "driftscale-save: " << line << '\n'; });

  CLI::App app{"Reads, makes and changes Driftscale save files (tolvo.games)."};
  app.require_subcommand(1);
  std::string path;
  std::vector<std::string> assignments;

  CLI::App* dump = app.add_subcommand("dump", "Print the save record as one JSON object, fields in record order.");
  dump->add_option("FILE", path, "save file")->required();
  CLI::App* make = app.add_subcommand("new", "Write the record of a new game into FILE.");
  make->add_option("FILE", path, "save file")->required();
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

  const SaveFile file(path);
  if (*dump) return Dump(file);
  if (*make) return New(file);
  return Set(file, assignments);
}
