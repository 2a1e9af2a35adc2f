#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/device/AssetFolder.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/BoxBlurFilter.h"
#include "platform/present/render/DrawnFrames.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/PictureCache.h"
#include "platform/present/render/PresizedPictures.h"
#include "platform/present/render/TextCache.h"

namespace plat {

// The drawing surface on an SDL renderer (a window's, or the software one of an OffscreenTarget).
// It does not own the renderer, which must outlive it. Pictures and texts are cached as textures.
// Pictures scale smoothly; on the software renderer, where scaling is slow, a picture drawn at
// the same size frame after frame is drawn from a copy resized once (PresizedPictures), and other
// scaling is nearest-pixel. A large picture drawn only through its copy lets go of its own texture.
// A scene's pictures, copies and texts go when the next one begins. The frame's clear waits for
// what is drawn first: opaque pictures drawn unblended from the top of the screen to its bottom
// (a backdrop, or its tiles side by side) leave only the columns between them to clear.
// Preloaded pictures come with their copies, made by the decoder; a picture loaded from a smaller
// bake that is then drawn larger (the window grew) loads its largest bake.
// On the software renderer, where the screen is plain memory (a window's, or an OffscreenTarget's
// given to the canvas), the copies that take most of a frame go straight into the screen's pixels
// (DirectBlits): opaque pictures copied row by row, pictures with their own alpha and see-through
// colours blended several pixels at a time, to the very bytes SDL's blitters would give. Such a
// screen keeps what was drawn on it, so a frame's calls wait until the frame is whole and are made
// only where the screen changes from the frame before (DrawnFrames): a still menu costs next to
// nothing but the frames' own work.
class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& assets = AssetFolder());
  explicit SdlCanvas(const OffscreenTarget& target, const std::filesystem::path& assets = AssetFolder());
  // With a decoder that may already be decoding the first pictures (started before the drawing
  // device was made); the assets are the decoder's folder. `offscreen`: the surface a software
  // renderer made for it draws into (none for a window's renderer, whose screen it finds itself).
  SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, SDL_Surface* offscreen = nullptr);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void BeginFrame(Color background) override;
  void EndFrame() override;
  bool SavePng(const std::filesystem::path& file) override;
  void BeginScene(std::span<const PictureNeed> pictures) override;
  bool Loading() override { return pictures_.Loading(); }
  void FinishLoading() override { pictures_.FinishLoading(); }
  bool Rehearses() const override { return true; }
  void BeginRehearsal() override;
  bool EndRehearsal() override;

  Vec2 OutputSize() const override;
  Vec2 PictureSize(std::string_view picture) override;
  void SetClip(const std::optional<Rect>& pixels) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawImageRadial(const ImageDraw& image, float share) override;
  void FillRect(const Rect& rect, Color color) override;
  void FillPolygon(std::span<const Vec2> points, Color color) override;
  Vec2 MeasureText(std::string_view text, float size, bool bold) override;
  void DrawText(const TextDraw& text) override;
  void BoxBlur(int iterations, int downsample) override;
  bool RedrawBlur(int iterations, int downsample) override;

  // The drawing device lost its textures (Android, some Windows drivers): load them again.
  void DropTextures();
  // Something else drew on the screen: the next frame draws all of it.
  void ForgetScreen();
  // How many textures of texts it has made so far (a text drawn again, however shaded, makes none).
  std::size_t TextsMade() const { return texts_.Made(); }

 private:
  bool ReadPixels(std::vector<std::uint32_t>& into, const SDL_Rect& area);
  void ReleaseBlur();
  SDL_Texture* BlurTexture(int width, int height);
  bool HoldBlur(int screenWidth, int screenHeight);
  void DrawHeldBlur(int width, int height);
  bool DrawnResized(const ImageDraw& image, const PictureCache::Picture& known, int width, int height) const;
  PresizedPictures::Resized PresizedCopy(const ImageDraw& image, const PictureCache::Picture& known, SDL_FRect& dest,
                                         bool now);
  void DrawParts(const ImageDraw& image, std::span<const PresizedPictures::Part> parts, const SDL_FRect& dest);
  void Copy(const ImageDraw& image, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest, bool opaque);
  void SubmitShape(SDL_Texture* texture);
  void SubmitText(SDL_Texture* texture, const SDL_Rect& dest, Color tint);
  void Submit(const DrawCall& call, std::span<const SDL_Vertex> vertices = {}, std::span<const int> indices = {});
  void Execute(const DrawCall& call, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  void DrawNow();
  void DrawCalls(const SDL_Rect& area, bool all);
  void SetDrawClip(const std::optional<SDL_Rect>& clip);
  SDL_Surface* DirectScreen() const;
  SDL_Rect DirectClip() const;
  bool CopyDirect(SDL_Texture* texture, SDL_Rect source, SDL_Rect drawn);
  bool FillDirect(const SDL_FRect& area, SDL_Color color);
  void RehearseImage(const ImageDraw& image, const PictureCache::Picture& known);
  void AddTriangleFan(std::span<const SDL_Vertex> corners);
  bool Covers(const SDL_Rect& drawn) const;
  void ClearUncovered();
  void DrawStyledText(const TextDraw& text);

  SDL_Renderer* renderer_;
  bool software_;
  std::uint32_t screenFormat_;  // ARGB8888, or RGB888 when the screen's pixels are that
  SDL_Surface* offscreen_;      // the software renderer's own surface, when it has no window
  SDL_Surface* screen_ = nullptr;  // this frame's screen pixels, when drawing straight into them
  DrawnFrames frames_;
  bool tracking_ = false;  // the frame's calls wait to be made where the screen changed
  std::vector<SDL_Texture*> retired_;  // let go of while calls wait that may draw them
  std::optional<SDL_Rect> gameClip_;  // as the frame set it
  std::optional<SDL_Rect> drawClip_;  // as the renderer has it, cut to the area being drawn
  PictureCache pictures_;
  PresizedPictures presized_;
  TextCache texts_;
  BoxBlurFilter blur_;
  std::vector<std::uint32_t> pixels_;  // a band of the screen's rows while blurring, all of them for a PNG
  // What the blur texture was made from, shrunk: a paused world that has not changed is not
  // blurred again.
  std::vector<std::uint32_t> blurredFrom_;
  bool blurredThisFrame_ = false;
  bool blurRedrawnThisFrame_ = false;  // the world was not drawn: its copies do not age
  int blurredIterations_ = 0;
  int blurredDownsample_ = 0;
  SDL_Point blurredScreen_{0, 0};  // the screen size the blur texture was made at
  SDL_Texture* blurTexture_ = nullptr;
  bool freedSinceSceneBegan_ = false;  // memory is handed back again once the scene is shown
  bool clearPending_ = false;  // the frame has begun and nothing but covering pictures is drawn yet
  SDL_Color clearColor_{};
  std::vector<std::pair<int, int>> covered_;  // the screen's columns [first, end) those pictures cover
  bool rehearsing_ = false;
  bool rehearsalReady_ = true;
  std::vector<SDL_Vertex> vertices_;  // reused by every shape
  std::vector<int> indices_;
  std::vector<SDL_FPoint> corners_;
  std::vector<TextCache::Copy> copies_;  // reused by every outlined or shadowed text
};

}  // namespace plat
