#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat {

// One call a frame makes on the renderer, kept so that it can be made once the frame is whole and
// told apart from the calls of the frame before.
struct DrawCall {
  enum class Kind : std::uint8_t { Copy, TurnedCopy, Shape, Fill };
  Kind kind = Kind::Copy;
  SDL_Texture* texture = nullptr;
  std::uint64_t serial = 0;  // the texture's own number: a new texture at an old one's address differs
  SDL_Rect source{};
  SDL_FRect dest{};
  double angle = 0.0;  // a turned copy's, with its turning point and mirroring
  SDL_FPoint centre{};
  int flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // a copy's tint, a fill's colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  int firstVertex = 0;  // a shape's corners and triangles, in its frame's lists
  int vertices = 0;
  int firstIndex = 0;
  int indices = 0;
  std::optional<SDL_Rect> clip;  // the clip the frame had set
  SDL_Rect reach{};              // every pixel it may change
  // Its pixels depend on where a clip cuts it (SDL scales a cut picture anew, and a turned copy and
  // a shape are drawn as a whole here): drawn whole or not at all.
  bool whole = false;
};

// The calls of the frame being drawn and of the one before on a screen that keeps what was drawn
// (the software renderer's), and where the two differ: the screen needs drawing again only there.
// A pixel that no call of either frame changed, or that only the same calls in the same order
// changed, shows the same in both. Textures are told apart by a number each gets the first time it
// is drawn (SDL_SetTextureUserData); a texture's pixels never change once it is drawn.
class DrawnFrames {
 public:
  // A frame begins on a screen of this size and surface, cleared to `background`.
  void Begin(SDL_Point screen, const void* surface, SDL_Color background);
  // Adds a call (a shape with its corners and triangles); its texture, if any, gets its number.
  void Add(DrawCall call, std::span<const SDL_Vertex> vertices = {}, std::span<const int> indices = {});
  std::span<const DrawCall> Calls() const { return now_.calls; }
  std::span<const SDL_Vertex> Vertices(const DrawCall& call) const;
  std::span<const int> Indices(const DrawCall& call) const;

  // The areas of the screen this frame must draw: none when nothing changed, the whole screen when
  // the frame before is not known or most of the screen changed.
  std::vector<SDL_Rect> Damage() const;
  // The frame is drawn: it is the one before from now on.
  void End();
  // The screen no longer shows the last frame (something else drew on it, it was read mid-frame or
  // lost): the next frame draws all of it.
  void Forget() {
    lastKnown_ = false;
    forgotten_ = true;
  }

 private:
  struct Frame {
    SDL_Point screen{0, 0};
    const void* surface = nullptr;
    SDL_Color background{};
    std::vector<DrawCall> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  static bool Same(const Frame& a, const DrawCall& x, const Frame& b, const DrawCall& y);
  std::vector<SDL_Rect> Changed() const;
  bool CutsWholeCall(std::vector<SDL_Rect>& areas) const;

  Frame last_;
  Frame now_;
  bool lastKnown_ = false;
  bool forgotten_ = false;  // since this frame began: what it shows is not its calls alone
  std::uint64_t nextSerial_ = 1;
};

}  // namespace plat
