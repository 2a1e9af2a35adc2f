#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/present/Canvas.h"
#include "platform/present/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace plat {

// Rendered texts, white on clear, kept as textures so that a label that stays the same costs one
// copy per frame; the Canvas tints them. A text with an outline or a shadow is composed once into
// one texture in its colours: the shadow, the eight copies of the ring, the text on top, as drawing
// them one after another would have left them. Texts not drawn for a while are let go. Normal text is
// Quicksand Medium, bold text Quicksand Bold, from the asset folder's fonts/. `size` is the font's
// em height in pixels; "\n" starts a new line. Each weight's font is opened once and set to the
// size of each text it renders: a label that grows and shrinks (a panel popping in) renders at a
// new size each frame, and a font opened at each size would be read again and kept for good.
class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;  // null for an empty text or a missing font
    int width = 0;                   // of the texture
    int height = 0;
    int left = 0;  // where the text's own top left lies in a composed texture
    int top = 0;
    std::uint64_t lastUsed = 0;
  };
  // One copy of the text in a composed texture, in its colour (RGBA), whole pixels from the text.
  struct Copy {
    std::array<std::uint8_t, 4> color{};
    int dx = 0;
    int dy = 0;
  };

  TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const Text& Find(std::string_view text, float size, bool bold, TextAlign align);
  // The copies drawn in order into one texture, each over those before.
  const Text& FindComposed(std::string_view text, float size, bool bold, TextAlign align, std::span<const Copy> copies);
  // The pixel size of the text drawn plain, measured without drawing it (no texture) and kept like
  // the texts themselves.
  const Text& Extent(std::string_view text, float size, bool bold, TextAlign align);
  // Once per frame: lets go of texts that have not been drawn for a while.
  void EndFrame();
  void Clear();
  // How many textures of texts have been made so far.
  std::size_t Made() const { return made_; }

 private:
  TTF_Font* Font(int pixels, bool bold);
  SDL_Surface* RenderWhite(std::string_view text, int pixels, bool bold, TextAlign align);
  Text Render(std::string_view text, int pixels, bool bold, TextAlign align);
  Text Compose(std::string_view text, int pixels, bool bold, TextAlign align, std::span<const Copy> copies);
  Text Upload(SDL_Surface* surface, int left, int top);
  Text Measure(std::string_view text, int pixels, bool bold, TextAlign align);
  // Sets the look-up key to the text's plain form and returns its font size in pixels.
  int Key(std::string_view text, float size, bool bold, TextAlign& align);
  Text* Held();  // the text under the look-up key, marked as used this frame
  const Text& Keep(Text made);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFolder_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int pixels = 0;      // the size it is set to
    bool tried = false;  // opened, or found missing
  };
  std::array<OpenFont, 2> fonts_;  // medium, bold
  std::unordered_map<std::string, Text, StringHash, std::equal_to<>> texts_;
  std::string key_;  // reused for every look-up
  std::uint64_t frame_ = 0;
  std::size_t made_ = 0;
  bool fontMissingLogged_ = false;
  bool ttfReady_ = false;
};

}  // namespace plat
