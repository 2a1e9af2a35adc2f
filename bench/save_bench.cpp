// One save, as the game does it several times a second at most: the record to bytes, bytes back
// to the record, and the whole write through the file (temporary file, flush to disk, rename) as
// the save writer's thread does it; and what a frame pays for a save now, the record's copy
// handed to that thread.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "core/save/SaveWriter.h"

namespace {

SaveData BenchRecord() {
  SaveData data;
  data.LastOpenTime = SaveDateTime::LocalNow();
  data.CoinAmount = 123'456;
  data.gun2Selected = "gun3";
  return data;
}

void BM_SaveRecordToBytes(benchmark::State& state) {
  const SaveData data = BenchRecord();
  for (auto _ : state) benchmark::DoNotOptimize(SaveStream::Encode(data));
}
BENCHMARK(BM_SaveRecordToBytes);

void BM_SaveRecordFromBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = SaveStream::Encode(BenchRecord());
  for (auto _ : state) benchmark::DoNotOptimize(SaveStream::Decode(bytes));
}
BENCHMARK(BM_SaveRecordFromBytes);

class SaveFolder {
 public:
  SaveFolder() : path_(std::filesystem::temp_directory_path() / ("driftscale-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~SaveFolder() { std::filesystem::remove_all(path_); }
  SaveFile File() const { return SaveFile(path_ / SaveFile::kFileName); }

 private:
  std::filesystem::path path_;
};

void BM_SaveFileWrite(benchmark::State& state) {
  const SaveFolder folder;
  const SaveData data = BenchRecord();
  for (auto _ : state) {
    if (!folder.File().Write(data)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond);

// The frame's share of a save: encoding the record and handing it over; the writer's thread does
// the disk work and writes only the newest of a burst.
void BM_SaveHandOverOnTheFrame(benchmark::State& state) {
  const SaveFolder folder;
  SaveWriter writer(folder.File(), folder.File().Id());
  const SaveData data = BenchRecord();
  for (auto _ : state) writer.Submit(SaveStream::Encode(data));
  writer.Wait();
}
BENCHMARK(BM_SaveHandOverOnTheFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveFileRead(benchmark::State& state) {
  const SaveFolder folder;
  folder.File().Write(BenchRecord());
  for (auto _ : state) benchmark::DoNotOptimize(folder.File().Read());
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
