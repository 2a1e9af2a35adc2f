#include "platform/present/render/PictureCache.h"

#include <SDL.h>

#include <vector>

#include "platform/engine/Log.h"

namespace plat {

PictureCache::PictureCache(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, bool smooth,
                           bool keepPixels)
    : renderer_(renderer), decoder_(std::move(decoder)), smooth_(smooth), keepPixels_(keepPixels) {}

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
  return pictures_.emplace(std::string(name), Upload(name, decoder_->Take(name))).first->second;
}

void PictureCache::Preload(std::span<const std::string> names) {
  std::vector<std::string> wanted;
  for (const auto& name : names) {
    if (!pictures_.contains(name)) wanted.push_back(name);
  }
  decoder_->Start(wanted);
  for (const auto& name : wanted) Find(name);
}

PictureCache::Picture PictureCache::Upload(std::string_view name, PictureDecoder::Decoded decoded) const {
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
