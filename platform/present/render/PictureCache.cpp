#include "platform/present/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Log.h"

namespace plat {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path folder, bool smooth)
    : renderer_(renderer), folder_(std::move(folder)), smooth_(smooth) {}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [name, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
  pictures_.clear();
}

const PictureCache::Picture& PictureCache::Find(std::string_view name) {
  if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  return pictures_.emplace(std::string(name), Load(name)).first->second;
}

PictureCache::Picture PictureCache::Load(std::string_view name) const {
  const auto file = folder_ / (std::string(name) + ".png");
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log("missing picture " + std::string(name));
    return {};
  }
  Picture picture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!picture.texture) {
    Log("picture " + std::string(name) + " could not be made a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return picture;
}

}  // namespace plat
