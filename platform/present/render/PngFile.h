#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace plat {

// Writes a picture as a PNG file. SDL_image's own file writer does not check its writes (a full
// disk left a cut-off file that counted as written), so the PNG is made in memory and written the
// crash-safe way (AtomicFile): a complete picture or none, and every failure told. An empty text
// when it is written, otherwise why not.
std::string WritePng(SDL_Surface* picture, const std::filesystem::path& file);

}  // namespace plat
