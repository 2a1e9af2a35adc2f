#include "platform/present/render/SdlCanvas.h"

#include "platform/present/render/DirectBlits.h"
#include "platform/present/render/PngFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// Colours and alpha multiply the picture's; an opaque picture drawn fully opaque needs no blending.
SDL_BlendMode BlendFor(SDL_Color tint, bool opaque) {
  return opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Tint(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
}

// Every pixel a rectangle drawn at `dest` may touch, however the renderer rounds it, and `margin`
// more on each side.
SDL_Rect Around(const SDL_FRect& dest, int margin = 1) {
  const int left = static_cast<int>(std::floor(dest.x)) - margin;
  const int top = static_cast<int>(std::floor(dest.y)) - margin;
  return {left, top, static_cast<int>(std::ceil(dest.x + std::max(dest.w, 1.0f))) + margin - left,
          static_cast<int>(std::ceil(dest.y + std::max(dest.h, 1.0f))) + margin - top};
}

// The same around points (a shape's corners).
SDL_Rect Around(std::span<const SDL_FPoint> points, int margin) {
  float left = points.front().x;
  float top = points.front().y;
  float right = left;
  float bottom = top;
  for (const SDL_FPoint point : points) {
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
  }
  return Around({left, top, right - left, bottom - top}, margin);
}

// Where a copy turned by `angle` degrees (clockwise, as SDL turns) about `centre` (from the top
// left of `dest`) may reach; SDL's turned picture is a pixel or two larger than its corners say.
SDL_Rect TurnedReach(const SDL_FRect& dest, SDL_FPoint centre, double angle) {
  const double radians = angle * std::numbers::pi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  const SDL_FPoint pivot{dest.x + centre.x, dest.y + centre.y};
  std::array<SDL_FPoint, 4> corners{};
  const std::array<SDL_FPoint, 4> offsets{{{0.0f, 0.0f}, {dest.w, 0.0f}, {0.0f, dest.h}, {dest.w, dest.h}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const float dx = offsets[i].x - centre.x;
    const float dy = offsets[i].y - centre.y;
    corners[i] = {pivot.x + dx * cosine - dy * sine, pivot.y + dx * sine + dy * cosine};
  }
  return Around(corners, 3);
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  return a.has_value() == b.has_value() && (!a || SDL_RectEquals(&*a, &*b) == SDL_TRUE);
}

// Where a text of this width starts, placed as its alignment says.
float AlignedLeft(const TextDraw& text, int width) {
  if (text.align == TextAlign::Centre) return text.position.x - static_cast<float>(width) * 0.5f;
  if (text.align == TextAlign::Right) return text.position.x - static_cast<float>(width);
  return text.position.x;
}

bool IsWhole(const Rect& share) { return share.x == 0.0f && share.y == 0.0f && share.w == 1.0f && share.h == 1.0f; }

// The part of the picture's texture an image draws, in its pixels.
SDL_Rect SourcePixels(const ImageDraw& image, const PictureCache::Picture& picture) {
  const auto w = static_cast<float>(picture.pixels.width);
  const auto h = static_cast<float>(picture.pixels.height);
  return {static_cast<int>(std::lround(image.source.x * w)), static_cast<int>(std::lround(image.source.y * h)),
          static_cast<int>(std::lround(image.source.w * w)), static_cast<int>(std::lround(image.source.h * h))};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0;
}

// Turns points of a picture's rectangle (as shares of it) into output pixels, the picture's
// rotation about its pivot included.
struct Placement {
  const ImageDraw& image;
  float cosine;
  float sine;

  explicit Placement(const ImageDraw& drawn)
      : image(drawn),
        cosine(std::cos(drawn.rotation * std::numbers::pi_v<float> / 180.0f)),
        sine(std::sin(drawn.rotation * std::numbers::pi_v<float> / 180.0f)) {}

  SDL_Vertex Vertex(float u, float v, SDL_Color color) const {
    const Rect& d = image.dest;
    const float dx = (u - image.pivot.x) * d.w;
    const float dy = (v - image.pivot.y) * d.h;
    // Counter-clockwise as seen on screen, where y grows downward.
    const float x = d.x + image.pivot.x * d.w + dx * cosine + dy * sine;
    const float y = d.y + image.pivot.y * d.h - dx * sine + dy * cosine;
    const float tu = image.flipX ? 1.0f - u : u;
    const float tv = image.flipY ? 1.0f - v : v;
    const Rect& s = image.source;
    return {{x, y}, color, {s.x + tu * s.w, s.y + tv * s.h}};
  }
};

// The layout of the screen's pixels when it is ARGB8888's without the alpha (a window on a 24-bit
// display), else ARGB8888. Only the software renderer's screen is plain memory.
Uint32 ScreenFormat(SDL_Renderer* renderer, bool software) {
  SDL_Window* window = software ? SDL_RenderGetWindow(renderer) : nullptr;
  const SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  if (screen && screen->format->format == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_ARGB8888;
}

// The pictures of the scene before, and the decoding of the next one's, were many blocks of the
// heap freed among blocks still held: the C library keeps such pages unless asked to hand them back.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& assets)
    : SdlCanvas(renderer, std::make_unique<PictureDecoder>(assets)) {}

SdlCanvas::SdlCanvas(const OffscreenTarget& target, const std::filesystem::path& assets)
    : SdlCanvas(target.renderer(), std::make_unique<PictureDecoder>(assets), target.surface()) {}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, SDL_Surface* offscreen)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      screenFormat_(ScreenFormat(renderer, software_)),
      offscreen_(offscreen),
      pictures_(renderer, std::move(decoder), !software_, software_, screenFormat_),
      presized_(renderer),
      texts_(renderer, pictures_.Folder() / "fonts") {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  pictures_.takeCopy = [this](const PictureCache::Picture& picture, PictureCache::Copy copy) {
    presized_.Adopt(picture, std::move(copy));
  };
  // A picture let go of while a waiting call of the frame still draws it stays until the calls are
  // made; any other goes at once (a large picture, the moment a copy stands in for it).
  pictures_.retire = [this](SDL_Texture* texture) {
    const auto calls = frames_.Calls();
    const auto draws = [texture](const DrawCall& call) { return call.texture == texture; };
    if (tracking_ && std::any_of(calls.begin(), calls.end(), draws)) {
      retired_.push_back(texture);
    } else {
      SDL_DestroyTexture(texture);
    }
  };
}

SdlCanvas::~SdlCanvas() {
  pictures_.retire = {};
  for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
  if (blurTexture_) SDL_DestroyTexture(blurTexture_);
}

void SdlCanvas::DropTextures() {
  frames_.Forget();
  presized_.Clear();
  pictures_.Clear();
  texts_.Clear();
  ReleaseBlur();
}

void SdlCanvas::BeginScene(std::span<const PictureNeed> pictures) {
  texts_.Clear();
  presized_.BeginScene(pictures);
  pictures_.BeginScene(pictures, software_);
  ReturnFreedMemory();
  freedSinceSceneBegan_ = true;
}

void SdlCanvas::BeginFrame(Color background) {
  clearColor_ = ToSdl(background);
  clearColor_.a = 255;
  clearPending_ = true;
  covered_.clear();
  screen_ = DirectScreen();
  // Where the screen keeps what was drawn, the frame's calls wait until it is whole, to be made
  // only where it differs from the frame before.
  tracking_ = screen_ != nullptr;
  if (tracking_) {
    frames_.Begin({screen_->w, screen_->h}, screen_, clearColor_);
  } else {
    frames_.Forget();
  }
}

void SdlCanvas::ForgetScreen() { frames_.Forget(); }

void SdlCanvas::Submit(const DrawCall& call, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (!tracking_) {
    Execute(call, vertices, indices);
    return;
  }
  DrawCall kept = call;
  kept.clip = gameClip_;
  frames_.Add(kept, vertices, indices);
}

// What the frame asked for so far is drawn now, all of it, and the rest as it comes (the screen is
// read, or drawn on outside the calls); the next frame draws all of its screen.
void SdlCanvas::DrawNow() {
  if (!tracking_) return;
  frames_.Forget();
  DrawCalls({0, 0, screen_->w, screen_->h}, true);
  tracking_ = false;
  SetDrawClip(gameClip_);
}

// The frame's calls that reach into `area`, each cut to it (unless `all` the screen is drawn).
void SdlCanvas::DrawCalls(const SDL_Rect& area, bool all) {
  clearPending_ = true;
  covered_.clear();
  const std::optional<SDL_Rect> areaClip = all ? std::nullopt : std::optional<SDL_Rect>(area);
  SetDrawClip(areaClip);
  for (const DrawCall& call : frames_.Calls()) {
    if (!all && SDL_HasIntersection(&call.reach, &area) != SDL_TRUE) continue;
    std::optional<SDL_Rect> clip = call.clip;
    if (!all) {
      SDL_Rect cut = clip.value_or(area);
      SDL_IntersectRect(&cut, &area, &cut);
      clip = cut;
    }
    if (!SameClip(clip, drawClip_)) {
      ClearUncovered();  // the clear is never cut by a call's clip
      SetDrawClip(clip);
    }
    Execute(call, frames_.Vertices(call), frames_.Indices(call));
  }
  SetDrawClip(areaClip);
  ClearUncovered();
  SetDrawClip(std::nullopt);
}

void SdlCanvas::SetDrawClip(const std::optional<SDL_Rect>& clip) {
  drawClip_ = clip;
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

// One call made on the renderer (or straight into the screen).
void SdlCanvas::Execute(const DrawCall& call, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (call.kind == DrawCall::Kind::Fill) {
    ClearUncovered();
    if (call.color.a < 255 && FillDirect(call.dest, call.color)) return;
    SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, call.color.a);
    // An opaque fill (a fade at its darkest) needs no blending: the software renderer then fills
    // the pixels instead of mixing each one.
    if (call.blend == SDL_BLENDMODE_NONE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &call.dest);
    if (call.blend == SDL_BLENDMODE_NONE) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (call.texture) Tint(call.texture, call.color, call.blend);
  if (call.kind == DrawCall::Kind::Shape) {
    ClearUncovered();
    SDL_RenderGeometry(renderer_, call.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    return;
  }
  if (call.kind == DrawCall::Kind::TurnedCopy) {
    ClearUncovered();
    SDL_RenderCopyExF(renderer_, call.texture, &call.source, &call.dest, call.angle, &call.centre,
                      static_cast<SDL_RendererFlip>(call.flip));
    return;
  }
  // Where the renderer puts the copy: its rectangle cut to whole pixels.
  const SDL_Rect drawn{static_cast<int>(call.dest.x), static_cast<int>(call.dest.y), static_cast<int>(call.dest.w),
                       static_cast<int>(call.dest.h)};
  if (clearPending_ && call.blend == SDL_BLENDMODE_NONE && Covers(drawn)) {
    covered_.emplace_back(drawn.x, drawn.x + drawn.w);
  } else {
    ClearUncovered();
  }
  if (!CopyDirect(call.texture, call.source, drawn)) SDL_RenderCopyF(renderer_, call.texture, &call.source, &call.dest);
}

// The screen's pixels when the software renderer draws into plain memory whose layout the direct
// blits know, and the window shows (SDL draws nothing into a hidden one).
SDL_Surface* SdlCanvas::DirectScreen() const {
  if (!software_ || !DirectBlitsMatchSdl()) return nullptr;
  SDL_Surface* screen = offscreen_;
  if (!screen) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return nullptr;
    screen = SDL_GetWindowSurface(window);
  }
  if (!screen || SDL_MUSTLOCK(screen) || screen->format->BytesPerPixel != 4) return nullptr;
  const Uint32 format = screen->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? screen : nullptr;
}

// Where the renderer lets a draw reach: the screen, cut to the clip when one is set.
SDL_Rect SdlCanvas::DirectClip() const {
  SDL_Rect reach{0, 0, screen_->w, screen_->h};
  if (drawClip_ && !SDL_IntersectRect(&reach, &*drawClip_, &reach)) return {0, 0, 0, 0};
  return reach;
}

// A copy of `source` onto `drawn` (the whole pixels the renderer would put it on) that needs no
// scaling, tint or conversion: copied or blended straight into the screen, cut as SDL cuts a blit
// to the picture and to the clip. False, and nothing drawn, when SDL has to draw it.
bool SdlCanvas::CopyDirect(SDL_Texture* texture, SDL_Rect source, SDL_Rect drawn) {
  if (!screen_) return false;
  Uint32 format = 0;
  int access = 0;
  int width = 0;
  int height = 0;
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_QueryTexture(texture, &format, &access, &width, &height);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  const bool tinted = (r & g & b & a) != 255;
  const bool copies = blend == SDL_BLENDMODE_NONE && format == screen_->format->format && !tinted;
  const bool blends = blend == SDL_BLENDMODE_BLEND && format == SDL_PIXELFORMAT_ARGB8888;
  const SDL_Rect whole{0, 0, width, height};
  if (access != SDL_TEXTUREACCESS_STREAMING || (!copies && !blends) ||
      !SDL_IntersectRect(&source, &whole, &source) || source.w != drawn.w || source.h != drawn.h) {
    return false;
  }
  const SDL_Rect reach = DirectClip();
  SDL_Rect to = drawn;
  if (!SDL_IntersectRect(&to, &reach, &to)) return true;  // nothing of it shows
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(renderer_);  // what was drawn before it is on the screen first
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const auto* from = static_cast<const Uint8*>(pixels) + (source.y + to.y - drawn.y) * pitch + (source.x + to.x - drawn.x) * 4;
  auto* into = static_cast<Uint8*>(screen_->pixels) + to.y * screen_->pitch + to.x * 4;
  const bool alpha = screen_->format->format == SDL_PIXELFORMAT_ARGB8888;
  for (int row = 0; row < to.h; ++row, from += pitch, into += screen_->pitch) {
    const auto* picture = reinterpret_cast<const std::uint32_t*>(from);
    auto* screen = reinterpret_cast<std::uint32_t*>(into);
    if (copies) {
      std::memcpy(screen, picture, static_cast<std::size_t>(to.w) * 4);
    } else if (tinted) {
      BlendTintedRow(picture, screen, to.w, {r, g, b, a}, alpha);
    } else {
      BlendPictureRow(picture, screen, to.w);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

// A see-through colour over `area`, placed on whole pixels as the renderer places a fill.
bool SdlCanvas::FillDirect(const SDL_FRect& area, SDL_Color color) {
  if (!screen_) return false;
  const SDL_Rect placed{static_cast<int>(area.x), static_cast<int>(area.y), std::max(static_cast<int>(area.w), 1),
                        std::max(static_cast<int>(area.h), 1)};
  const SDL_Rect reach = DirectClip();
  SDL_Rect to{};
  if (!SDL_IntersectRect(&placed, &reach, &to)) return true;
  SDL_RenderFlush(renderer_);
  const bool alpha = screen_->format->format == SDL_PIXELFORMAT_ARGB8888;
  auto* into = static_cast<Uint8*>(screen_->pixels) + to.y * screen_->pitch + to.x * 4;
  for (int row = 0; row < to.h; ++row, into += screen_->pitch) {
    BlendColorRow(reinterpret_cast<std::uint32_t*>(into), to.w, {color.r, color.g, color.b, color.a}, alpha);
  }
  return true;
}

// Whether a copy drawn unblended into `drawn` (whole pixels, as the renderer places it) covers its
// columns of the screen from top to bottom, so that they need no clear. Only the software
// renderer's screen is plain memory that keeps what was drawn; elsewhere the clear costs little.
bool SdlCanvas::Covers(const SDL_Rect& drawn) const {
  int width = 0;
  int height = 0;
  return software_ && !drawClip_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && drawn.y <= 0 &&
         drawn.y + drawn.h >= height && drawn.w > 0;
}

// Clears what the frame's covering pictures left, before anything else is drawn.
void SdlCanvas::ClearUncovered() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
  if (covered_.empty() && !drawClip_) {
    SDL_RenderClear(renderer_);
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  std::sort(covered_.begin(), covered_.end());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  int column = 0;
  for (const auto& [first, end] : covered_) {
    if (first > column) {
      const SDL_Rect gap{column, 0, first - column, height};
      SDL_RenderFillRect(renderer_, &gap);
    }
    column = std::max(column, end);
  }
  if (column < width) {
    const SDL_Rect rest{column, 0, width - column, height};
    SDL_RenderFillRect(renderer_, &rest);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::EndFrame() {
  if (tracking_) {
    const std::vector<SDL_Rect> areas = frames_.Damage();
    for (const SDL_Rect& area : areas) DrawCalls(area, area.x == 0 && area.y == 0 && area.w == screen_->w && area.h == screen_->h);
    tracking_ = false;
    clearPending_ = false;  // nothing changed where nothing was drawn
  }
  ClearUncovered();
  frames_.End();
  for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
  retired_.clear();
  SDL_RenderPresent(renderer_);
  if (!blurredThisFrame_ && (blurTexture_ || !pixels_.empty())) ReleaseBlur();
  blurredThisFrame_ = false;
  texts_.EndFrame();
  presized_.EndFrame(!blurRedrawnThisFrame_);
  blurRedrawnThisFrame_ = false;
  // The scene's first frame is on the screen: its pictures are decoded, the one before's last
  // buffers (a paused world's blur) gone.
  if (freedSinceSceneBegan_ && !pictures_.Loading()) {
    ReturnFreedMemory();
    freedSinceSceneBegan_ = false;
  }
}

void SdlCanvas::SetClip(const std::optional<Rect>& pixels) {
  gameClip_.reset();
  if (pixels) {
    gameClip_ = SDL_Rect{static_cast<int>(std::floor(pixels->x)), static_cast<int>(std::floor(pixels->y)),
                         static_cast<int>(std::ceil(pixels->w)), static_cast<int>(std::ceil(pixels->h))};
  }
  if (tracking_) return;  // each call keeps the clip it was made under
  ClearUncovered();
  SetDrawClip(gameClip_);
}

Vec2 SdlCanvas::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlCanvas::PictureSize(std::string_view picture) {
  const auto& known = pictures_.Known(picture);
  return {static_cast<float>(known.width), static_cast<float>(known.height)};
}

void SdlCanvas::BeginRehearsal() {
  rehearsing_ = true;
  rehearsalReady_ = true;
}

bool SdlCanvas::EndRehearsal() {
  rehearsing_ = false;
  // A rehearsal takes a frame of the loop: the copies made count against that frame's share.
  presized_.EndFrame();
  texts_.EndFrame();
  return rehearsalReady_;
}

void SdlCanvas::DrawImage(const ImageDraw& image) {
  if (image.dest.w <= 0.0f || image.dest.h <= 0.0f || image.source.w <= 0.0f || image.source.h <= 0.0f) return;
  pictures_.Outgrow(image.picture, {static_cast<int>(std::lround(image.dest.w / image.source.w)),
                                    static_cast<int>(std::lround(image.dest.h / image.source.h))});
  const auto& known = pictures_.Known(image.picture);
  if (known.width <= 0 || known.height <= 0) return;
  if (rehearsing_) {
    RehearseImage(image, known);
    return;
  }
  SDL_FRect dest{image.dest.x, image.dest.y, image.dest.w, image.dest.h};
  const PresizedPictures::Resized copy = PresizedCopy(image, known, dest, false);
  if (copy.Made()) {
    if (IsWhole(image.source)) pictures_.LetGoOfLarge(image.picture);  // the copy stands in for it
    if (copy.inParts) {
      DrawParts(image, copy.parts, dest);
    } else {
      Copy(image, copy.texture, {0, 0, static_cast<int>(dest.w), static_cast<int>(dest.h)}, dest, known.opaque);
    }
    return;
  }
  const auto& picture = pictures_.Find(image.picture);
  if (picture.texture) Copy(image, picture.texture, SourcePixels(image, known), dest, known.opaque);
}

// The parts of a copy drawn where the whole copy would lie, each on the whole pixels the renderer
// would have put it on (and mirrored when the picture is); those off the screen are left out.
void SdlCanvas::DrawParts(const ImageDraw& image, std::span<const PresizedPictures::Part> parts, const SDL_FRect& dest) {
  const Vec2 output = OutputSize();
  const int left = static_cast<int>(dest.x);
  const int top = static_cast<int>(dest.y);
  const int width = static_cast<int>(dest.w);
  const int height = static_cast<int>(dest.h);
  for (const PresizedPictures::Part& part : parts) {
    const int x = left + (image.flipX ? width - part.x - part.w : part.x);
    const int y = top + (image.flipY ? height - part.y - part.h : part.y);
    if (x >= static_cast<int>(output.x) || y >= static_cast<int>(output.y) || x + part.w <= 0 || y + part.h <= 0) continue;
    const SDL_FRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(part.w), static_cast<float>(part.h)};
    Copy(image, part.texture, {0, 0, part.w, part.h}, at, part.opaque);
  }
}

// A texture's `source` pixels into `dest`, tinted, flipped and turned as the image is.
void SdlCanvas::Copy(const ImageDraw& image, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest,
                     bool opaque) {
  DrawCall call;
  call.texture = texture;
  call.source = source;
  call.dest = dest;
  call.color = ToSdl(image.tint);
  call.blend = BlendFor(call.color, opaque);
  call.flip = (image.flipX ? SDL_FLIP_HORIZONTAL : 0) | (image.flipY ? SDL_FLIP_VERTICAL : 0);
  if (image.rotation == 0.0f && call.flip == SDL_FLIP_NONE) {
    call.reach = Around(dest);
    // SDL scales a copy cut by a clip anew, a pixel off from the whole one.
    call.whole = source.w != static_cast<int>(dest.w) || source.h != static_cast<int>(dest.h);
  } else {
    call.kind = DrawCall::Kind::TurnedCopy;
    call.angle = static_cast<double>(-image.rotation);
    call.centre = {image.pivot.x * dest.w, image.pivot.y * dest.h};
    call.reach = TurnedReach(dest, call.centre, call.angle);
    call.whole = true;
  }
  Submit(call);
}

// On the software renderer, a picture or a piece of it drawn unturned at another size than its own
// comes from a copy at that size, placed on whole pixels.
bool SdlCanvas::DrawnResized(const ImageDraw& image, const PictureCache::Picture& known, int width, int height) const {
  const SDL_Rect source = SourcePixels(image, known);
  return software_ && image.rotation == 0.0f && (width != source.w || height != source.h);
}

PresizedPictures::Resized SdlCanvas::PresizedCopy(const ImageDraw& image, const PictureCache::Picture& known,
                                                  SDL_FRect& dest, bool now) {
  const int width = static_cast<int>(std::lround(dest.w));
  const int height = static_cast<int>(std::lround(dest.h));
  if (!DrawnResized(image, known, width, height)) return {};
  PicturePiece piece{};
  if (!IsWhole(image.source)) {
    const SDL_Rect source = SourcePixels(image, known);
    piece = {source.x, source.y, source.w, source.h};
  }
  const PresizedPictures::Resized resized = presized_.Find(pictures_, image.picture, width, height, now, piece);
  if (!resized.Made()) return {};
  dest.w = static_cast<float>(width);
  if (resized.top != 0 || resized.rows != height) {
    // On the whole pixel row the whole copy would start on, as the renderer places it.
    dest.y = static_cast<float>(static_cast<int>(dest.y) + resized.top);
  }
  dest.h = static_cast<float>(resized.rows);
  return resized;
}

// A picture the frame will draw from a resized copy gets that copy now.
void SdlCanvas::RehearseImage(const ImageDraw& image, const PictureCache::Picture& known) {
  SDL_FRect dest{image.dest.x, image.dest.y, image.dest.w, image.dest.h};
  const int width = static_cast<int>(std::lround(dest.w));
  const int height = static_cast<int>(std::lround(dest.h));
  if (!DrawnResized(image, known, width, height)) return;
  if (PresizedCopy(image, known, dest, true).Made()) {
    if (IsWhole(image.source)) pictures_.LetGoOfLarge(image.picture);  // the copy stands in for it
  } else {
    rehearsalReady_ = false;
  }
}

void SdlCanvas::DrawImageRadial(const ImageDraw& image, float share) {
  if (rehearsing_ || share <= 0.0f) return;
  if (share >= 1.0f) {
    DrawImage(image);
    return;
  }
  const auto& picture = pictures_.Find(image.picture);
  if (!picture.texture) return;
  const SDL_Color color = ToSdl(image.tint);
  const Placement place(image);

  // A fan from the middle: up to the top edge, then round the corners the sweep has passed, to
  // where the clock hand meets the edge. Corners are at 45, 135, 225 and 315 degrees.
  static constexpr std::array<std::array<float, 2>, 4> kCorners{{{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}};
  const float sweep = share * 360.0f;
  vertices_.clear();
  vertices_.push_back(place.Vertex(0.5f, 0.5f, color));
  vertices_.push_back(place.Vertex(0.5f, 0.0f, color));
  for (std::size_t i = 0; i < kCorners.size() && 45.0f + 90.0f * static_cast<float>(i) < sweep; ++i) {
    vertices_.push_back(place.Vertex(kCorners[i][0], kCorners[i][1], color));
  }
  const float angle = sweep * std::numbers::pi_v<float> / 180.0f;
  const float dx = std::sin(angle);
  const float dy = -std::cos(angle);
  const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  vertices_.push_back(place.Vertex(0.5f + dx * reach, 0.5f + dy * reach, color));

  SubmitShape(picture.texture);
}

// The fan of triangles of vertices_, from the first, with the texture's pixels (white, blended)
// or none.
void SdlCanvas::SubmitShape(SDL_Texture* texture) {
  indices_.clear();
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  corners_.clear();
  for (const SDL_Vertex& vertex : vertices_) corners_.push_back(vertex.position);
  DrawCall call;
  call.kind = DrawCall::Kind::Shape;
  call.texture = texture;
  call.reach = Around(corners_, 2);
  call.whole = true;
  Submit(call, vertices_, indices_);
}

void SdlCanvas::FillRect(const Rect& rect, Color color) {
  const SDL_Color c = ToSdl(color);
  if (rehearsing_ || c.a == 0) return;  // nothing would show
  DrawCall call;
  call.kind = DrawCall::Kind::Fill;
  call.dest = {rect.x, rect.y, rect.w, rect.h};
  call.color = c;
  call.blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  call.reach = Around(call.dest);
  Submit(call);
}

void SdlCanvas::FillPolygon(std::span<const Vec2> points, Color color) {
  if (rehearsing_ || points.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  vertices_.clear();
  for (const Vec2 point : points) vertices_.push_back({{point.x, point.y}, c, {0.0f, 0.0f}});
  SubmitShape(nullptr);
}

Vec2 SdlCanvas::MeasureText(std::string_view text, float size, bool bold) {
  const auto& measured = texts_.Extent(text, size, bold, TextAlign::Left);
  return {static_cast<float>(measured.width), static_cast<float>(measured.height)};
}

void SdlCanvas::DrawText(const TextDraw& text) {
  if (text.outline || text.shadow) {
    DrawStyledText(text);
    return;
  }
  const auto& made = texts_.Find(text.text, text.size, text.bold, text.align);
  if (rehearsing_ || !made.texture) return;
  const float left = AlignedLeft(text, made.width);
  // Whole pixels keep the letters sharp.
  SubmitText(made.texture, {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(text.position.y)),
                            made.width, made.height}, text.color * text.shade);
}

void SdlCanvas::SubmitText(SDL_Texture* texture, const SDL_Rect& dest, Color tint) {
  DrawCall call;
  call.texture = texture;
  call.source = {0, 0, dest.w, dest.h};
  call.dest = {static_cast<float>(dest.x), static_cast<float>(dest.y), static_cast<float>(dest.w),
               static_cast<float>(dest.h)};
  call.color = ToSdl(tint);
  call.reach = dest;
  Submit(call);
}

// The shadow, the ring and the text at full strength in one texture, which the shade then tints: a
// fading label makes no new texture. Each copy lies where it would if drawn by itself, its offset
// rounded together with the text's position.
void SdlCanvas::DrawStyledText(const TextDraw& text) {
  const float left = AlignedLeft(text, text.align == TextAlign::Left
                                           ? 0
                                           : texts_.Extent(text.text, text.size, text.bold, text.align).width);
  const Vec2 at{left, text.position.y};
  const int x = static_cast<int>(std::lround(at.x));
  const int y = static_cast<int>(std::lround(at.y));
  const auto copy = [&](Color color, Vec2 offset) {
    const SDL_Color c = ToSdl(color);
    copies_.push_back({{c.r, c.g, c.b, c.a},
                       static_cast<int>(std::lround(at.x + offset.x)) - x,
                       static_cast<int>(std::lround(at.y + offset.y)) - y});
  };
  copies_.clear();
  if (text.shadow) copy(text.shadow->color, text.shadow->offset);
  if (text.outline && text.outline->width > 0.0f) {
    // Eight copies around the text make a ring that reads like a stroke at these widths.
    constexpr std::array<Vec2, 8> kAround{{{-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f},
                                            {1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}};
    for (const Vec2 direction : kAround) copy(text.outline->color, direction * text.outline->width);
  }
  copy(text.color, {});
  const auto& made = texts_.FindComposed(text.text, text.size, text.bold, text.align, copies_);
  if (rehearsing_ || !made.texture) return;
  SubmitText(made.texture, {x - made.left, y - made.top, made.width, made.height}, text.shade);
}

bool SdlCanvas::ReadPixels(std::vector<std::uint32_t>& into, const SDL_Rect& area) {
  into.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, into.data(), area.w * 4) != 0) return false;
  // The screen is opaque whatever the drawing device left in its alpha channel.
  for (auto& pixel : into) pixel |= 0xFF000000u;
  return true;
}

SDL_Texture* SdlCanvas::BlurTexture(int width, int height) {
  int haveWidth = 0;
  int haveHeight = 0;
  if (blurTexture_ && SDL_QueryTexture(blurTexture_, nullptr, nullptr, &haveWidth, &haveHeight) == 0 &&
      haveWidth == width && haveHeight == height) {
    return blurTexture_;
  }
  if (blurTexture_) SDL_DestroyTexture(blurTexture_);
  // The blurred screen is opaque: in the screen's own layout it is copied without converting.
  blurTexture_ = SDL_CreateTexture(renderer_, screenFormat_, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (blurTexture_) {
    SDL_SetTextureBlendMode(blurTexture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(blurTexture_, SDL_ScaleModeLinear);
  }
  return blurTexture_;
}

// The screen is read and shrunk a band of rows at a time, so that the blur never holds a copy of
// the whole screen; the buffers go once a frame ends without a blur (the panel closed).
void SdlCanvas::BoxBlur(int iterations, int downsample) {
  if (rehearsing_ || (iterations <= 0 && downsample <= 0)) return;
  DrawNow();  // the blur reads what is drawn so far
  ClearUncovered();
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return;
  const int band = blur_.BeginShrink(width, height, downsample);
  for (int y = 0; y < height; y += band) {
    if (!ReadPixels(pixels_, {0, y, width, std::min(band, height - y)})) return;
    blur_.ShrinkBand(pixels_, y);
  }
  blurredThisFrame_ = true;
  const auto shrunk = blur_.Result();
  const bool unchanged = blurTexture_ && iterations == blurredIterations_ && downsample == blurredDownsample_ &&
                         std::equal(shrunk.begin(), shrunk.end(), blurredFrom_.begin(), blurredFrom_.end());
  if (!unchanged) {
    blurredFrom_.assign(shrunk.begin(), shrunk.end());
    blur_.Blur(iterations);
    if (!HoldBlur(width, height)) return;
    blurredIterations_ = iterations;
    blurredDownsample_ = downsample;
    blurredScreen_ = {width, height};
  }
  DrawHeldBlur(width, height);
}

// The blurred world in a texture: at the screen's size where the canvas draws straight into the
// screen, stretched once as the renderer would stretch it there each frame (and then copied, and
// drawn only where the frame changed, like any picture); elsewhere at the blur's own size.
bool SdlCanvas::HoldBlur(int screenWidth, int screenHeight) {
  const int width = blur_.ResultWidth();
  const int height = blur_.ResultHeight();
  const bool stretched = screen_ != nullptr;
  if (!BlurTexture(stretched ? screenWidth : width, stretched ? screenHeight : height)) return false;
  SDL_SetTextureUserData(blurTexture_, nullptr);  // new pixels: a new texture to the frames' calls
  if (!stretched) return SDL_UpdateTexture(blurTexture_, nullptr, blur_.Result().data(), width * 4) == 0;
  // The blur's pixels are opaque and laid out as the screen's.
  SDL_Surface* blurred = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(blur_.Result().data()), width,
                                                            height, 32, width * 4, screenFormat_);
  void* pixels = nullptr;
  int pitch = 0;
  bool held = false;
  if (blurred && SDL_LockTexture(blurTexture_, nullptr, &pixels, &pitch) == 0) {
    SDL_Surface* atScreenSize = SDL_CreateRGBSurfaceWithFormatFrom(pixels, screenWidth, screenHeight, 32, pitch, screenFormat_);
    held = atScreenSize && SDL_SoftStretchLinear(blurred, nullptr, atScreenSize, nullptr) == 0;
    SDL_FreeSurface(atScreenSize);
    SDL_UnlockTexture(blurTexture_);
  }
  SDL_FreeSurface(blurred);
  return held;
}

// The held blur over the whole screen: opaque, it covers what was there.
void SdlCanvas::DrawHeldBlur(int width, int height) {
  int textureWidth = 0;
  int textureHeight = 0;
  SDL_QueryTexture(blurTexture_, nullptr, nullptr, &textureWidth, &textureHeight);
  DrawCall call;
  call.texture = blurTexture_;
  call.source = {0, 0, textureWidth, textureHeight};
  call.dest = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  call.blend = SDL_BLENDMODE_NONE;
  call.reach = {0, 0, width, height};
  call.whole = textureWidth != width || textureHeight != height;
  Submit(call);
}

bool SdlCanvas::RedrawBlur(int iterations, int downsample) {
  int width = 0;
  int height = 0;
  if (rehearsing_ || !blurTexture_ || iterations != blurredIterations_ || downsample != blurredDownsample_ ||
      SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width != blurredScreen_.x ||
      height != blurredScreen_.y) {
    return false;
  }
  blurredThisFrame_ = true;
  blurRedrawnThisFrame_ = true;
  DrawHeldBlur(width, height);
  return true;
}

void SdlCanvas::ReleaseBlur() {
  if (blurTexture_) SDL_DestroyTexture(blurTexture_);
  blurTexture_ = nullptr;
  blur_.Release();
  for (auto* buffer : {&pixels_, &blurredFrom_}) std::vector<std::uint32_t>().swap(*buffer);
}

bool SdlCanvas::SavePng(const std::filesystem::path& file) {
  DrawNow();
  ClearUncovered();
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0 ||
      !ReadPixels(pixels_, {0, 0, width, height})) {
    return false;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const std::string failed = WritePng(surface, file);
  SDL_FreeSurface(surface);
  if (!failed.empty()) SDL_SetError("%s", failed.c_str());
  return failed.empty();
}

}  // namespace plat
