#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/present/render/PictureCache.h"
#include "platform/present/render/ResizedRows.h"
#include "platform/present/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// A part of a picture, in the pixels of its texture; an empty one is the whole picture.
struct PicturePiece {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Whole() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PicturePiece&, const PicturePiece&) = default;
};

// Copies of pictures made at the exact pixel size they are drawn at. SDL's software renderer
// scales a picture several times slower than it copies one, and sprites are drawn at the same
// size frame after frame, so after a few draws at one size the picture gets a smoothly resized
// copy of that size. Sizes that keep changing (a sprite growing) never earn one; copies not drawn
// for a while are let go. Copies are known by the picture's name, so they outlive the picture's
// own texture when the cache lets that go. Making copies is spread over frames: a frame makes
// copies of at most a few million pixels (about the backdrop layers of a stage). A copy leaves
// out the clear rows above and below what the picture shows (a stage's sea-floor layer is mostly
// clear), which it would only blend to no effect and hold in memory. A piece of a picture (a
// 9-slice panel's corner, edge or middle) gets copies of its own, resized the way the renderer
// would scale it, nearest pixel, so that it looks as it did when scaled each frame. A large copy
// that lets things through is kept in parts, bands of rows cut into runs that are all clear, all
// opaque or neither: the clear runs are neither held nor drawn, the opaque ones are copied without
// blending (a stage's middle layer is mostly clear water with opaque rock in it).
class PresizedPictures {
 public:
  explicit PresizedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PresizedPictures();
  PresizedPictures(const PresizedPictures&) = delete;
  PresizedPictures& operator=(const PresizedPictures&) = delete;

  // A part of a copy kept in parts, placed in pixels from the top left of the copy's rows.
  struct Part {
    SDL_Texture* texture = nullptr;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool opaque = false;
  };
  // A copy: `rows` rows of the resized picture from row `top` on, held in one texture, or else
  // (`texture` null) in its parts.
  struct Resized {
    SDL_Texture* texture = nullptr;
    int top = 0;
    int rows = 0;
    bool inParts = false;
    std::span<const Part> parts{};
    bool Made() const { return texture || inParts; }
  };

  // The copy of the picture `name` (or of its `piece`) from `pictures` at width x height; not
  // Made() when there is none (yet). The picture itself is only looked at to make the
  // copy. `now`: the copy is wanted at once (a scene about to be shown), not after a few draws at
  // that size.
  Resized Find(PictureCache& pictures, std::string_view name, int width, int height, bool now = false,
               PicturePiece piece = {});
  // Takes in a copy made beside the picture's decoding (PictureCache::takeCopy): it is there
  // at once, as though earned.
  void Adopt(const PictureCache::Picture& picture, PictureCache::Copy copy);
  // Once per frame. A frame that did not draw the world (it showed the paused world's held blur)
  // does not age the copies: the world's copies are wanted again the moment the game goes on, and
  // remaking them would then stall that frame.
  void EndFrame(bool worldDrawn = true);
  // A scene begins, its first frame drawing `needs`: the copies of the pictures it does not name
  // go (the scenes before drew them).
  void BeginScene(std::span<const PictureNeed> needs);
  void Clear();

 private:
  struct Copy {
    int width = 0;
    int height = 0;
    PicturePiece piece;
    Resized made{};
    std::vector<Part> parts{};  // what made.parts shows
    int draws = 0;
    std::uint64_t lastUsed = 0;
  };

  static void Destroy(const Copy& copy);
  Copy& CopyOf(std::string_view name, int width, int height, PicturePiece piece = {});
  void Make(Copy& copy, PictureCache& pictures, std::string_view name) const;
  SDL_Texture* Texture(const PictureCache::Picture& picture, int width, int height, PicturePiece piece) const;
  void Upload(Copy& copy, std::uint32_t format, bool opaque, const ResizedRows& resized) const;
  SDL_Texture* UploadRect(std::uint32_t format, const SDL_Surface& rows, int x, int y, int w, int h) const;
  void UploadParts(Copy& copy, std::uint32_t format, const SDL_Surface& rows) const;

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, std::vector<Copy>, StringHash, std::equal_to<>> copies_;
  std::uint64_t frame_ = 0;
  long long pixelsMadeThisFrame_ = 0;
};

}  // namespace plat
