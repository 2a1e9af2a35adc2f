#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace plat {

// Reads picture files ("art/pickup/coin" is art/pickup/coin.png in the asset folder) into 32-bit
// ARGB pixels on a few worker threads, so that the pictures a scene needs are decoded while the
// program does other work: makes its window and drawing device, or draws the frame before.
class PictureDecoder {
 public:
  struct Decoded {
    SDL_Surface* argb = nullptr;  // null when the file is missing or unreadable; the taker owns it
    bool opaque = false;          // every pixel fully opaque
  };

  explicit PictureDecoder(std::filesystem::path folder);
  ~PictureDecoder();  // waits for the workers, frees what nobody took
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // Starts decoding the pictures not started before; returns at once.
  void Start(std::span<const std::string> names);
  // True when none of these pictures is still waiting for a worker or being decoded.
  bool Finished(std::span<const std::string> names);
  // The decoded picture: waits for it when a worker has it in hand, decodes it here when it was
  // never started or no worker has reached it yet.
  Decoded Take(std::string_view name);

 private:
  enum class State { Waiting, Decoding, Done };
  struct Job {
    State state = State::Waiting;
    Decoded result;
  };

  Decoded DecodeFile(std::string_view name) const;
  void Work();

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;  // the workers end (plain threads and a flag: the browser's C++ library has no jthread)
  std::map<std::string, Job, std::less<>> jobs_;
  std::deque<std::map<std::string, Job, std::less<>>::iterator> waiting_;
  std::vector<std::thread> workers_;  // joined by the destructor before the rest goes
};

}  // namespace plat
