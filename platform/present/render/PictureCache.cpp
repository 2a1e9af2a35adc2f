#include "platform/present/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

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
    : renderer_(renderer), folder_(std::move(folder)), smooth_(smooth), keepPixels_(keepPixels) {}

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
  return pictures_.emplace(std::string(name), Load(name)).first->second;
}

PictureCache::Picture PictureCache::Load(std::string_view name) const {
  const auto file = folder_ / (std::string(name) + ".png");
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log("missing picture " + std::string(name));
    return {};
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  Picture picture;
  if (argb) picture = {SDL_CreateTextureFromSurface(renderer_, argb), argb->w, argb->h, AllOpaque(argb), nullptr};
  if (!picture.texture) {
    Log("picture " + std::string(name) + " could not be made a texture: " + SDL_GetError());
    SDL_FreeSurface(argb);
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (keepPixels_) {
    picture.pixels = argb;
  } else {
    SDL_FreeSurface(argb);
  }
  return picture;
}

}  // namespace plat
