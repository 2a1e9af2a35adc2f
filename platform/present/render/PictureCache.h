#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// The textures of baked pictures, by name ("art/pickup/coin" is art/pickup/coin.png in the asset
// folder), each loaded the first time it is asked for. A missing picture is logged once and then
// draws nothing. Pixels are kept in 32-bit ARGB, the one layout SDL's software blitters have fast
// paths for, and each picture is held once: its texture. On the software renderer a texture is
// itself pixels in memory, made readable (streaming) so that resized copies are made from it
// rather than from a second, decoded copy of every picture. A large picture that is drawn only
// through a resized copy lets go of its full-size texture (LetGoOfLarge) and is decoded again
// from its file if it is ever wanted at another size.
class PictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
    int width = 0;                   // the picture's own size (its largest bake), which lays it out
    int height = 0;
    PixelSize pixels;                // the texture's: a smaller bake's when that was enough
    bool opaque = false;             // no pixel lets anything through: drawn without blending
    bool readable = false;           // the texture's pixels can be read back (ReadPixels)
    std::uint32_t format = 0;        // the texture's SDL pixel format
  };

  // Pictures come from `decoder`'s folder, possibly already decoded. `smooth`: scale linearly
  // (else nearest); `readable`: textures whose pixels can be read back, which only the software
  // renderer keeps in plain memory. Readable opaque pictures are kept in `opaqueFormat`, ARGB8888
  // or the same bytes read without alpha (RGB888): the screen's own layout, which the software
  // renderer copies onto the screen without converting each pixel.
  PictureCache(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, bool smooth, bool readable,
               std::uint32_t opaqueFormat);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture with its texture, loaded (again) when it has none.
  const Picture& Find(std::string_view name);
  // The picture as it stands, its texture let go or not: its size (zero when it is missing) and
  // whether it is opaque. Loaded only when it was never loaded.
  const Picture& Known(std::string_view name);
  // Lets go of the texture of a large picture: a copy stands in for it.
  void LetGoOfLarge(std::string_view name);
  // A picture loaded from a smaller bake is drawn spanning `drawn` pixels: when that is more than
  // the bake has, its largest bake loads (at the next Find) in its place.
  void Outgrow(std::string_view name, PixelSize drawn);
  // A scene begins, its first frame drawing `needs`: the pictures held for the scenes before that
  // it does not name are let go (their sizes stay known, and each loads again if it is drawn),
  // and those it names start loading (Preload).
  void BeginScene(std::span<const PictureNeed> needs, bool withCopies);
  // Starts loading the pictures not loaded yet (or loaded from a bake too small for the need),
  // decoding them on several threads at once, and returns at once. `withCopies`: the decoder also
  // makes the resized copies the needs draw them at (TakeCopies).
  void Preload(std::span<const PictureNeed> needs, bool withCopies);
  // True while pictures started by Preload are still decoding; makes the textures of those that
  // are decoded (decoding one itself when the decoder has no threads).
  bool Loading();
  // Waits for the pictures started by Preload and makes their textures.
  void FinishLoading();
  // A resized copy the decoder made, for the picture `name`.
  struct Copy {
    std::string name;
    ResizedRows resized;
  };
  // Where the copies that come with a picture go as it is loaded (the taker frees them); without
  // a taker they are freed.
  std::function<void(const Picture&, Copy)> takeCopy;
  // How a texture it lets go of is destroyed (SDL_DestroyTexture when unset): a canvas whose
  // drawing waits for the frame to be whole keeps it until then.
  std::function<void(SDL_Texture*)> retire;
  const std::filesystem::path& Folder() const { return decoder_->Folder(); }
  // Forgets every texture (the drawing device was lost); they load again when next asked for.
  void Clear();

  // Runs `use` with the pixels of a readable picture, viewed as a surface for the moment of the
  // call; false (and no call) when the picture is not readable.
  static bool ReadPixels(const Picture& picture, const std::function<void(SDL_Surface&)>& use);

 private:
  struct Entry {
    Picture picture;
    bool letGo = false;   // the texture was let go (or never made) and is loaded again when wanted
    bool reload = false;  // a larger bake is being decoded for it
  };

  void LetGo(Entry& entry) const;
  void Retire(SDL_Texture* texture) const;
  Entry Upload(std::string_view name, PictureDecoder::Decoded decoded);
  void TakeFinished();
  SDL_Texture* MakeTexture(SDL_Surface& argb, std::uint32_t format) const;

  SDL_Renderer* renderer_;
  std::unique_ptr<PictureDecoder> decoder_;
  bool smooth_;
  bool readable_;
  std::uint32_t opaqueFormat_;
  std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> pictures_;
  std::vector<std::string> loading_;  // started by Preload, textures not made yet
};

}  // namespace plat
