/*
 * Records the draw calls of a frame and compares them with those of the frame before, to find the
 * parts of the screen that have to be drawn again. Begin empties the current frame, Add records a
 * call, Damage compares the two frames and End makes the current frame the one to compare with
 * next, so Damage has to come before End. All calls of a frame share one vertex array and one
 * index array, in which each call holds a start and a count.
 */
#include "platform/present/render/DrawnFrames.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

constexpr std::size_t kLookAhead = 32;  // calls passed over to find a call of the other frame again
constexpr std::size_t kMostAreas = 12;  // beyond which the areas are drawn as one
constexpr int kNear = 16;               // areas closer than this many pixels are drawn as one
constexpr long long kMostShare = 60;    // per cent of the screen beyond which all of it is drawn

// One side is widened before multiplying, so the product is not formed in int.
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Growing one of the two is enough. An area ending at x = 10 reaches to 26 once grown, so one
// starting at 25 is near and one starting at 26 is not.
bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
  return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

// Shared edges count as inside. CutsWholeCall relies on it: an area exactly as large as a call
// must not count as cutting it.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  // Once both are known to have a clip or both to have none, testing one of them makes the two
  // dereferences valid.
  return a.has_value() == b.has_value() && (!a || SameRect(*a, *b));
}

template <typename T>
bool SameItems(std::span<const T> a, std::span<const T> b) {
  // Bytes are compared, so 0.0 and -0.0 count as different, which at worst draws an area
  // needlessly. The test for empty keeps null pointers away from memcmp.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// Areas that meet or nearly meet become one; too many become their bounding box.
void Merge(std::vector<SDL_Rect>& areas) {
  // The search starts over after each union, because the grown area may now be near one it was
  // already compared with. Each union removes an area, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!Near(areas[i], areas[j])) continue;
        SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  if (areas.size() <= kMostAreas) return;
  for (std::size_t i = 1; i < areas.size(); ++i) SDL_UnionRect(&areas[0], &areas[i], &areas[0]);
  areas.resize(1);
}

}  // namespace

// Must come before Add, which cuts each call to the screen size set here. Clearing the vectors
// keeps their memory for the new frame.
void DrawnFrames::Begin(SDL_Point screen, const void* surface, SDL_Color background) {
  forgotten_ = false;
  now_.screen = screen;
  now_.surface = surface;
  now_.background = background;
  now_.calls.clear();
  now_.vertices.clear();
  now_.indices.clear();
}

void DrawnFrames::Add(DrawCall call, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  SDL_Rect reach{0, 0, now_.screen.x, now_.screen.y};
  if (!SDL_IntersectRect(&call.reach, &reach, &reach)) return;  // it changes nothing
  if (call.clip && !SDL_IntersectRect(&reach, &*call.clip, &reach)) return;
  // What is stored is the part on the screen and within the clip: on a screen 1280 wide, a reach
  // from 1200 with width 200 is kept with width 80.
  call.reach = reach;
  if (call.texture) {
    // The texture carries its own number in its user data, where null means it has none yet.
    // Comparing addresses would not do, since a new texture can get the address of a destroyed one
    // and would pass for it.
    void* number = SDL_GetTextureUserData(call.texture);
    if (!number) {
      number = reinterpret_cast<void*>(static_cast<std::uintptr_t>(nextSerial_++));
      SDL_SetTextureUserData(call.texture, number);
    }
    call.serial = reinterpret_cast<std::uintptr_t>(number);
  }
  // Positions are stored instead of pointers, because the arrays may move as they grow.
  call.firstVertex = static_cast<int>(now_.vertices.size());
  call.vertices = static_cast<int>(vertices.size());
  call.firstIndex = static_cast<int>(now_.indices.size());
  call.indices = static_cast<int>(indices.size());
  now_.vertices.insert(now_.vertices.end(), vertices.begin(), vertices.end());
  now_.indices.insert(now_.indices.end(), indices.begin(), indices.end());
  now_.calls.push_back(call);
}

// The call must belong to the current frame, as its positions mean nothing in the other one. A
// later Add may move the array and leave the span dangling.
std::span<const SDL_Vertex> DrawnFrames::Vertices(const DrawCall& call) const {
  return std::span<const SDL_Vertex>(now_.vertices).subspan(static_cast<std::size_t>(call.firstVertex),
                                                            static_cast<std::size_t>(call.vertices));
}

// The indices are stored as they were passed, with no offset added, so they go with the span
// Vertices gives for the same call.
std::span<const int> DrawnFrames::Indices(const DrawCall& call) const {
  return std::span<const int>(now_.indices).subspan(static_cast<std::size_t>(call.firstIndex),
                                                    static_cast<std::size_t>(call.indices));
}

bool DrawnFrames::Same(const Frame& a, const DrawCall& x, const Frame& b, const DrawCall& y) {
  const auto corners = [](const Frame& frame, const DrawCall& call) {
    return std::span<const SDL_Vertex>(frame.vertices).subspan(static_cast<std::size_t>(call.firstVertex),
                                                               static_cast<std::size_t>(call.vertices));
  };
  const auto triangles = [](const Frame& frame, const DrawCall& call) {
    return std::span<const int>(frame.indices).subspan(static_cast<std::size_t>(call.firstIndex),
                                                       static_cast<std::size_t>(call.indices));
  };
  // The start positions are left out on purpose: an extra call earlier in the frame shifts them
  // without changing what this call draws. The vertex and index data come last, so a difference in
  // the plain fields spares comparing them.
  return x.kind == y.kind && x.serial == y.serial && SameRect(x.source, y.source) && x.dest.x == y.dest.x &&
         x.dest.y == y.dest.y && x.dest.w == y.dest.w && x.dest.h == y.dest.h && x.angle == y.angle &&
         x.centre.x == y.centre.x && x.centre.y == y.centre.y && x.flip == y.flip && x.color.r == y.color.r &&
         x.color.g == y.color.g && x.color.b == y.color.b && x.color.a == y.color.a && x.blend == y.blend &&
         SameClip(x.clip, y.clip) && SameItems(corners(a, x), corners(b, y)) && SameItems(triangles(a, x), triangles(b, y));
}

// What the calls of either frame that the other has not, in the same order, reach: the calls are
// walked side by side, and where they part, the fewest calls of one frame are passed over to meet
// the other's again.
std::vector<SDL_Rect> DrawnFrames::Changed() const {
  const std::vector<DrawCall>& was = last_.calls;
  const std::vector<DrawCall>& is = now_.calls;
  std::vector<SDL_Rect> changed;
  const auto add = [&changed](const DrawCall& call) { changed.push_back(call.reach); };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < was.size() && j < is.size()) {
    if (Same(last_, was[i], now_, is[j])) {
      ++i;
      ++j;
      continue;
    }
    // With A B C before and A X B C now, B and X differ, but B is found one call further on in the
    // new frame. Only X is added, and B and C match again.
    std::size_t passWas = 0;
    std::size_t passIs = 0;
    for (std::size_t k = 1; k <= kLookAhead && passWas == 0 && passIs == 0; ++k) {
      if (i + k < was.size() && Same(last_, was[i + k], now_, is[j])) passWas = k;
      if (j + k < is.size() && Same(last_, was[i], now_, is[j + k])) passIs = k;
    }
    // On a tie the old frame's calls are passed over. For A B turned into B A, the old A is added
    // here and the new A as a leftover at the end, so a mere change of order is drawn again too.
    if (passWas > 0) {
      for (; passWas > 0; --passWas) add(was[i++]);
    } else if (passIs > 0) {
      for (; passIs > 0; --passIs) add(is[j++]);
    } else {
      // Neither call turns up again within kLookAhead, so one is taken as replaced by the other,
      // and both the old and the new place count as changed.
      add(was[i++]);
      add(is[j++]);
    }
  }
  for (; i < was.size(); ++i) add(was[i]);
  for (; j < is.size(); ++j) add(is[j]);
  return changed;
}

// An area that cuts a call that must be drawn whole takes all of that call in.
bool DrawnFrames::CutsWholeCall(std::vector<SDL_Rect>& areas) const {
  for (const DrawCall& call : now_.calls) {
    if (!call.whole) continue;
    for (const SDL_Rect& area : areas) {
      if (SDL_HasIntersection(&area, &call.reach) == SDL_TRUE && !Inside(call.reach, area)) {
        // Adding to the vector invalidates the loop over it, so the function returns at once and
        // Damage merges and asks again.
        areas.push_back(call.reach);
        return true;
      }
    }
  }
  return false;
}

std::vector<SDL_Rect> DrawnFrames::Damage() const {
  const SDL_Rect all{0, 0, now_.screen.x, now_.screen.y};
  const SDL_Color& a = last_.background;
  const SDL_Color& b = now_.background;
  // Without a known earlier frame for the same surface, size and background colour there is
  // nothing to compare with, so the whole screen is drawn.
  if (!lastKnown_ || last_.screen.x != now_.screen.x || last_.screen.y != now_.screen.y ||
      last_.surface != now_.surface || a.r != b.r || a.g != b.g || a.b != b.b) {
    return {all};
  }
  std::vector<SDL_Rect> areas = Changed();
  std::erase_if(areas, [](const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; });
  if (areas.empty()) return {};
  // An added call overlaps the area that cut it, so the next Merge joins them into one that holds
  // the call whole. The larger area may cut another call, hence the loop.
  do {
    Merge(areas);
  } while (CutsWholeCall(areas));
  // Merged areas do not overlap, so the sum counts no pixel twice. On 1280 x 720 the limit is
  // 552960 pixels: 432 full rows are still drawn as areas, 433 draw everything.
  long long changed = 0;
  for (const SDL_Rect& area : areas) changed += Area(area);
  if (changed * 100 > Area(all) * kMostShare) return {all};
  return areas;
}

// Swapping hands the older frame's buffers to the next Begin for reuse. If forgotten_ was set
// since Begin, this frame is not compared with, and the next Damage gives the whole screen.
void DrawnFrames::End() {
  std::swap(last_, now_);
  lastKnown_ = !forgotten_;
}

}  // namespace plat
