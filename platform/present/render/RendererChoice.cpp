/*
 * Three independent checks that help pick a renderer: what a setting's text asks for, whether a
 * device folder holds a graphics device, and whether a renderer's name is that of a software
 * rasteriser. They share no state, and combining their answers is left to the caller.
 */
#include "platform/present/render/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>

namespace plat {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // tolower is undefined for negative values, so bytes above 127 pass through unsigned char.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

// Only whole words match: "Software" is accepted, while "software " with a trailing space is
// reported.
std::optional<RendererKind> RendererAskedFor(std::string_view wanted) {
  const std::string value = Lowered(wanted);
  if (value == "software") return RendererKind::Software;
  if (value == "accelerated") return RendererKind::Accelerated;
  if (!value.empty() && value != "auto") {
    std::fprintf(stderr, "driftscale: DRIFTSCALE_RENDERER is software, accelerated or auto, not %s\n", value.c_str());
  }
  return std::nullopt;
}

bool GraphicsDeviceFound(const std::filesystem::path& devices) {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  if (std::filesystem::exists(devices / "dxg", error)) return true;
  // is_empty also returns false when the folder cannot be read, so error must be checked after it.
  if (!std::filesystem::is_empty(devices / "dri", error) && !error) return true;
  // An unreadable folder ends the loop through error instead of throwing.
  for (std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("nvidia")) return true;
  }
  return false;
#else
  (void)devices;
  return true;
#endif
}

bool IsSoftwareRasteriser(std::string_view rendererName) {
  // Mesa's llvmpipe and softpipe, its older swrast ("Software Rasterizer"), and SwiftShader.
  static constexpr std::array<std::string_view, 5> kRasterisers{"llvmpipe", "softpipe", "software rasterizer",
                                                                "swrast", "swiftshader"};
  const std::string name = Lowered(rendererName);
  // A substring is enough, as drivers add details: "llvmpipe (LLVM 15.0.6, 256 bits)" matches
  // "llvmpipe". Table entries must be lower case.
  return std::ranges::any_of(kRasterisers, [&name](std::string_view rasteriser) { return name.find(rasteriser) != std::string::npos; });
}

}  // namespace plat
