#include "platform/present/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace plat {
namespace {

constexpr unsigned kMostWorkers = 8;

bool AllOpaque(const SDL_Surface* argb) {
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const Uint32*>(argb->pixels) + y * argb->pitch / 4;
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFFu) return false;
    }
  }
  return true;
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
  for (auto& [name, job] : jobs_) {
    if (job.result.argb) SDL_FreeSurface(job.result.argb);
  }
}

void PictureDecoder::Start(std::span<const std::string> names) {
  {
    const std::scoped_lock lock(mutex_);
    for (const auto& name : names) {
      const auto [job, made] = jobs_.try_emplace(name);
      if (made) waiting_.push_back(job);
    }
  }
  changed_.notify_all();
}

bool PictureDecoder::Finished(std::span<const std::string> names) {
  const std::scoped_lock lock(mutex_);
  return std::ranges::all_of(names, [this](const std::string& name) {
    const auto job = jobs_.find(name);
    return job == jobs_.end() || job->second.state == State::Done;
  });
}

PictureDecoder::Decoded PictureDecoder::Take(std::string_view name) {
  std::unique_lock lock(mutex_);
  const auto job = jobs_.find(name);
  if (job == jobs_.end()) {
    lock.unlock();
    return DecodeFile(name);
  }
  if (job->second.state == State::Waiting) {
    std::erase(waiting_, job);
    jobs_.erase(job);
    lock.unlock();
    return DecodeFile(name);
  }
  changed_.wait(lock, [&job] { return job->second.state == State::Done; });
  const Decoded result = job->second.result;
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
    job->second.state = State::Decoding;
    lock.unlock();
    const Decoded result = DecodeFile(job->first);
    lock.lock();
    job->second.result = result;
    job->second.state = State::Done;
    changed_.notify_all();
  }
  // SDL keeps a failed load's error text per thread; a thread it did not make must free it.
  SDL_TLSCleanup();
}

PictureDecoder::Decoded PictureDecoder::DecodeFile(std::string_view name) const {
  const auto file = folder_ / (std::string(name) + ".png");
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return {argb, argb && AllOpaque(argb)};
}

}  // namespace plat
