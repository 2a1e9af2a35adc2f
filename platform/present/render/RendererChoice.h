#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// Which of SDL's renderers a window draws with. The accelerated one is the better choice on a
// graphics processor, but where it is a software rasteriser (Mesa's llvmpipe or softpipe,
// SwiftShader: a machine without a graphics driver) SDL's own software renderer draws the same
// frames for a fraction of the processor time and memory. The player may force either one with
// DRIFTSCALE_RENDERER=software or DRIFTSCALE_RENDERER=accelerated.
enum class RendererKind { Accelerated, Software };

// The renderer the player asked for in DRIFTSCALE_RENDERER's value `wanted` (upper or lower case);
// nothing when the value is empty or "auto", which leaves the choice to the game. A value that is
// neither is written to stderr and leaves the choice to the game too.
std::optional<RendererKind> RendererAskedFor(std::string_view wanted);

// True when a graphics library's name for its renderer (OpenGL's GL_RENDERER string, such as
// "llvmpipe (LLVM 15.0.6, 256 bits)") names a rasteriser that runs on the processor.
bool IsSoftwareRasteriser(std::string_view rendererName);

// True when the machine has a device for a graphics driver to draw through, in `devices` (the
// system's /dev): a node under dri/ (Mesa's drivers, NVIDIA's with its kernel module), one of
// NVIDIA's own nodes, or WSL's dxg. Without one an accelerated renderer could only be a software
// rasteriser, so the game draws in software from the start and never loads the OpenGL libraries
// (with their rasteriser some 60 MB). Where there is no such folder to look in (not Linux), true.
bool GraphicsDeviceFound(const std::filesystem::path& devices = "/dev");

}  // namespace plat
