#include "platform/present/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace plat {

namespace {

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

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, bool smooth, bool keepPixels)
    : renderer_(renderer), folder_(std::move(folder)), smooth_(smooth), keepPixels_(keepPixels) {
  IMG_Init(IMG_INIT_PNG);  // here, so that decoding threads never race to do it
}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [name, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.pixels) SDL_FreeSurface(picture.pixels);
  }
  pictures_.clear();
}

const PictureCache::Picture& PictureCache::Find(std::string_view name) {
  if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  return pictures_.emplace(std::string(name), Upload(name, Decode(FileOf(name)))).first->second;
}

void PictureCache::Preload(std::span<const std::string> names) {
  std::vector<std::string_view> wanted;
  for (const auto& name : names) {
    if (!pictures_.contains(name) && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
      wanted.emplace_back(name);
    }
  }
  std::vector<Decoded> decoded(wanted.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < wanted.size(); i = next++) decoded[i] = Decode(FileOf(wanted[i]));
  };
  const std::size_t helpers = std::min<std::size_t>(wanted.size(), std::max(1u, std::thread::hardware_concurrency()));
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
    work();
  }
  for (std::size_t i = 0; i < wanted.size(); ++i) pictures_.emplace(std::string(wanted[i]), Upload(wanted[i], decoded[i]));
}

std::filesystem::path PictureCache::FileOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".png");
}

PictureCache::Decoded PictureCache::Decode(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return {argb, argb && AllOpaque(argb)};
}

PictureCache::Picture PictureCache::Upload(std::string_view name, Decoded decoded) const {
  if (!decoded.argb) {
    Log("missing picture " + std::string(name));
    return {};
  }
  Picture picture{SDL_CreateTextureFromSurface(renderer_, decoded.argb), decoded.argb->w, decoded.argb->h,
                  decoded.opaque, nullptr};
  if (!picture.texture) {
    Log("picture " + std::string(name) + " could not be made a texture: " + SDL_GetError());
    SDL_FreeSurface(decoded.argb);
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (keepPixels_) {
    picture.pixels = decoded.argb;
  } else {
    SDL_FreeSurface(decoded.argb);
  }
  return picture;
}

}  // namespace plat
