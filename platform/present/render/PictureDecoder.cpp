#include "platform/present/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace plat {
namespace {

constexpr unsigned kMostWorkers = 8;
constexpr long long kLargePixels = 1'000'000;       // decoded one at a time
constexpr long long kStandInPixels = 512 * 512;     // freed once copies stand in for every draw
constexpr int kLargestCopySide = 4096;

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

SDL_Surface* DecodeArgb(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace

PictureDecoder::PictureDecoder(std::filesystem::path folder) : folder_(std::move(folder)) {
  IMG_Init(IMG_INIT_PNG);  // before any worker, so that none of them races to do it
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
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
  for (const ResizedRows& copy : decoded.copies) SDL_FreeSurface(copy.argb);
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

bool PictureDecoder::Finished(std::span<const std::string> names) {
  const std::scoped_lock lock(mutex_);
  return std::all_of(names.begin(), names.end(), [this](const std::string& name) {
    const auto job = jobs_.find(name);
    return job == jobs_.end() || job->second.state == State::Done;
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
    std::erase(waiting_, job);
    const Job waited = std::move(job->second);
    jobs_.erase(job);
    lock.unlock();
    return Decode(name, &waited.need, waited.withCopies);
  }
  changed_.wait(lock, [&job] { return job->second.state == State::Done; });
  const Decoded result = std::move(job->second.result);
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

// With the lock held on entry and on return; decodes without it, a large picture only while no
// other worker has one in hand.
void PictureDecoder::Run(Jobs::iterator job, std::unique_lock<std::mutex>& lock) {
  job->second.state = State::Decoding;
  const PictureNeed need = job->second.need;
  const bool withCopies = job->second.withCopies;
  lock.unlock();
  const auto full = PngSize(folder_ / (job->first + ".png"));
  const bool large = full && PixelsOf(*full) >= kLargePixels;
  lock.lock();
  if (large) {
    changed_.wait(lock, [this] { return stopping_ || !largeInHand_; });
    largeInHand_ = true;
  }
  Decoded result;
  if (!stopping_) {
    lock.unlock();
    result = Decode(job->first, &need, withCopies);
    lock.lock();
  }
  if (large) largeInHand_ = false;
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
  decoded.argb = DecodeArgb(file);
  if (!decoded.argb) return {};
  decoded.found = true;
  decoded.size = file == full ? PixelSize{decoded.argb->w, decoded.argb->h} : decoded.size;
  decoded.opaque = AllOpaque(decoded.argb);
  decoded.bake = {decoded.argb->w, decoded.argb->h};
  if (!withCopies || !need) return decoded;

  const PixelSize bake = decoded.bake;
  bool standsIn = !need->otherwise && !need->whole.empty() && PixelsOf(bake) >= kStandInPixels;
  for (const PixelSize size : need->whole) {
    if (size == bake || size.width <= 0 || size.height <= 0 || size.width > kLargestCopySide ||
        size.height > kLargestCopySide) {
      standsIn = false;
      continue;
    }
    ResizedRows copy = ResizedRows::Make(*decoded.argb, size, decoded.opaque);
    if (!copy.argb) {
      standsIn = false;
      continue;
    }
    decoded.copies.push_back(std::move(copy).Cropped());
  }
  if (standsIn) {
    SDL_FreeSurface(decoded.argb);
    decoded.argb = nullptr;
  }
  return decoded;
}

}  // namespace plat
