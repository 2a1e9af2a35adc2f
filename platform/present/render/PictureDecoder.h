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

#include "platform/present/PictureNeed.h"
#include "platform/present/render/ResizedRows.h"

struct SDL_Surface;

namespace plat {

// Reads picture files ("art/pickup/coin" is art/pickup/coin.png in the asset folder) into 32-bit
// ARGB pixels on a few worker threads, so that the pictures a scene needs are decoded while the
// program does other work: draws the frames before, or makes its window and drawing device. Where
// no thread can be started (the web page) the caller's thread decodes them, one each time it looks.
//
// A picture may also be baked smaller ("art/ui/bg_hall.small.png", for screens of 720 lines):
// a need that the smaller bake covers is decoded from it, at a quarter or so of the work and the
// memory. Asked to, a worker also makes the resized copies the need draws the picture at, and a
// large picture that is only drawn through them is freed on the worker at once. Pictures of a
// million pixels and more are decoded one at a time, the next once the last one was taken (made
// a texture), so that a stage's backdrop layers are never held decoded together.
class PictureDecoder {
 public:
  struct Decoded {
    SDL_Surface* argb = nullptr;  // null when the file is missing or unreadable, or when the copies
                                  // stand in for a large picture; the taker owns it
    bool found = false;           // the file was read
    bool opaque = false;          // every pixel fully opaque
    PixelSize size;               // the picture's own size: that of its largest bake
    PixelSize bake;               // the size of the bake it was decoded from
    std::vector<ResizedRows> copies;  // at the sizes of the need's whole draws; the taker owns them
  };

  // Up to `workers` threads (none where threads cannot be started: then the callers' thread
  // decodes, a picture each time it asks, see DecodeNext).
  explicit PictureDecoder(std::filesystem::path folder, unsigned workers = WorkersHere());
  ~PictureDecoder();  // waits for the workers, frees what nobody took
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // Starts decoding the pictures not started before, for what these needs ask (`withCopies`: and
  // their resized copies too); returns at once.
  void Start(std::span<const PictureNeed> needs, bool withCopies);
  // True when the picture is not waiting for a worker or being decoded.
  bool Finished(std::string_view name);
  // With no worker threads, decodes the next picture waiting, here; with workers it does nothing.
  // A caller that looks once a frame for finished pictures calls it first: a picture a frame.
  void DecodeNext();
  // Waits until one of these pictures is finished (at once when one is, or none is started).
  void WaitForOne(std::span<const std::string> names);
  // The decoded picture: waits for it when it was started (next in line for the workers when none
  // has reached it yet), and decodes it here from its largest bake, without copies, when it was
  // never started.
  Decoded Take(std::string_view name);

  static void Free(Decoded& decoded);
  // The workers a decoder starts by default: one a core, at most eight.
  static unsigned WorkersHere();

 private:
  enum class State { Waiting, Decoding, Done };
  struct Job {
    State state = State::Waiting;
    PictureNeed need;
    bool withCopies = false;
    bool large = false;
    Decoded result;
  };
  using Jobs = std::map<std::string, Job, std::less<>>;

  Decoded Decode(std::string_view name, const PictureNeed* need, bool withCopies);
  void Work();
  void Run(Jobs::iterator job, std::unique_lock<std::mutex>& lock);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;  // the workers end (plain threads and a flag: the browser's C++ library has no jthread)
  bool largeInHand_ = false;  // a picture of a million pixels or more is being decoded, or waits to be taken
  Jobs jobs_;
  std::deque<Jobs::iterator> waiting_;
  std::vector<std::thread> workers_;  // joined by the destructor before the rest goes
};

}  // namespace plat
