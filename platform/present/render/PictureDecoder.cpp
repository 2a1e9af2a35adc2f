#include "platform/present/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <system_error>

namespace plat {
namespace {

constexpr unsigned kMostWorkers = 8;
constexpr long long kLargePixels = 1'000'000;       // decoded one at a time
constexpr long long kStandInPixels = 512 * 512;     // freed once copies stand in for every draw
constexpr int kLargestCopySide = 4096;
constexpr std::chrono::milliseconds kLargeWaitLimit{250};

long long PixelsOf(PixelSize size) { return static_cast<long long>(size.width) * size.height; }

bool AllOpaque(const SDL_Surface* argb) {
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const Uint32*>(argb->pixels) + y * argb->pitch / 4;
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFFu) return false;
    }
  }
  return true;
}

// The size a PNG file's header gives, without decoding it; none when the file is missing.
std::optional<PixelSize> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  const auto word = [&head](std::size_t at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  return PixelSize{word(16), word(20)};
}

// The file's pixels in a 32-bit layout with the alpha in the top byte: as decoded when they
// already are (ARGB or ABGR; they are resized as they are), else made ARGB.
SDL_Surface* DecodeWithAlphaOnTop(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  const Uint32 format = loaded->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) return loaded;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// The surface in ARGB8888 (the one it was freed when converted); null when out of memory.
SDL_Surface* ToArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return argb;
}

}  // namespace

unsigned PictureDecoder::WorkersHere() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); }

PictureDecoder::PictureDecoder(std::filesystem::path folder, unsigned workers) : folder_(std::move(folder)) {
  IMG_Init(IMG_INIT_PNG);  // before any worker, so that none of them races to do it
  try {
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {  // no threads here (the web page): the callers' thread decodes
  }
}

PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& worker : workers_) worker.join();
  for (auto& [name, job] : jobs_) Free(job.result);
}

void PictureDecoder::Free(Decoded& decoded) {
  if (decoded.argb) SDL_FreeSurface(decoded.argb);
  for (const ResizedRows& copy : decoded.copies) SDL_FreeSurface(copy.rows);
  decoded = {};
}

void PictureDecoder::Start(std::span<const PictureNeed> needs, bool withCopies) {
  {
    const std::scoped_lock lock(mutex_);
    for (const PictureNeed& need : needs) {
      const auto [job, made] = jobs_.try_emplace(need.picture);
      if (!made) continue;
      job->second.need = need;
      job->second.withCopies = withCopies;
      waiting_.push_back(job);
    }
  }
  changed_.notify_all();
}

bool PictureDecoder::Finished(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  const auto job = jobs_.find(name);
  return job == jobs_.end() || job->second.state == State::Done;
}

void PictureDecoder::DecodeNext() {
  std::unique_lock lock(mutex_);
  if (!workers_.empty() || waiting_.empty()) return;
  const auto job = waiting_.front();
  waiting_.pop_front();
  Run(job, lock);
}

void PictureDecoder::WaitForOne(std::span<const std::string> names) {
  DecodeNext();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this, names] {
    return std::any_of(names.begin(), names.end(), [this](const std::string& name) {
      const auto job = jobs_.find(name);
      return job == jobs_.end() || job->second.state == State::Done;
    });
  });
}

PictureDecoder::Decoded PictureDecoder::Take(std::string_view name) {
  std::unique_lock lock(mutex_);
  const auto job = jobs_.find(name);
  if (job == jobs_.end()) {
    lock.unlock();
    return Decode(name, nullptr, false);
  }
  if (job->second.state == State::Waiting) {
    // Next for the workers: decoded here beside them, it would escape the one-large-picture-at-a-time
    // rule. Without workers it is decoded here, once the last large one was taken.
    std::erase(waiting_, job);
    if (workers_.empty()) {
      Run(job, lock);
    } else {
      waiting_.push_front(job);
      changed_.notify_all();
    }
  }
  changed_.wait(lock, [&job] { return job->second.state == State::Done; });
  const Decoded result = std::move(job->second.result);
  if (job->second.large) {
    largeInHand_ = false;
    changed_.notify_all();
  }
  jobs_.erase(job);
  return result;
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) break;
    const auto job = waiting_.front();
    waiting_.pop_front();
    Run(job, lock);
  }
  // SDL keeps a failed load's error text per thread; a thread it did not make must free it.
  SDL_TLSCleanup();
}

// With the lock held on entry and on return; decodes without it, a large picture only once the
// last one was taken.
void PictureDecoder::Run(Jobs::iterator job, std::unique_lock<std::mutex>& lock) {
  job->second.state = State::Decoding;
  const PictureNeed need = job->second.need;
  const bool withCopies = job->second.withCopies;
  lock.unlock();
  const auto full = PngSize(folder_ / (job->first + ".png"));
  const bool large = full && PixelsOf(*full) >= kLargePixels;
  lock.lock();
  if (large) {
    // A bound on the wait, should the taker of the last one be waiting for this one. Without
    // workers the taker is this thread, which takes each picture before it decodes the next.
    if (!workers_.empty()) changed_.wait_for(lock, kLargeWaitLimit, [this] { return stopping_ || !largeInHand_; });
    largeInHand_ = true;
    job->second.large = true;
  }
  Decoded result;
  if (!stopping_) {
    lock.unlock();
    result = Decode(job->first, &need, withCopies);
    lock.lock();
  }
  job->second.result = std::move(result);
  job->second.state = State::Done;
  changed_.notify_all();
}

PictureDecoder::Decoded PictureDecoder::Decode(std::string_view name, const PictureNeed* need, bool withCopies) {
  const auto full = folder_ / (std::string(name) + ".png");
  Decoded decoded;
  decoded.size = PngSize(full).value_or(PixelSize{});
  std::filesystem::path file = full;
  if (need) {
    const auto small = folder_ / (std::string(name) + ".small.png");
    const auto smallSize = PngSize(small);
    if (smallSize && need->CoveredBy(*smallSize)) file = small;
  }
  SDL_Surface* pixels = DecodeWithAlphaOnTop(file);
  if (!pixels) return {};
  decoded.found = true;
  decoded.bake = {pixels->w, pixels->h};
  if (file == full) decoded.size = decoded.bake;
  decoded.opaque = AllOpaque(pixels);
  // A large picture that its copies stand in for is never converted: only its copies are.
  bool standsIn = withCopies && need && !need->otherwise && !need->whole.empty() && PixelsOf(decoded.bake) >= kStandInPixels;
  for (const PixelSize size : withCopies && need ? need->whole : std::vector<PixelSize>{}) {
    if (size == decoded.bake || size.width <= 0 || size.height <= 0 || size.width > kLargestCopySide ||
        size.height > kLargestCopySide) {
      standsIn = false;
      continue;
    }
    const ResizedRows copy = ResizedRows::Make(*pixels, size, decoded.opaque);
    if (!copy.rows) {
      standsIn = false;
      continue;
    }
    decoded.copies.push_back(copy);
  }
  if (standsIn) {
    SDL_FreeSurface(pixels);
  } else {
    decoded.argb = ToArgb(pixels);
  }
  return decoded;
}

}  // namespace plat
