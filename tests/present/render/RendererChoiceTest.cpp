/*
 * Pins down three decisions about how pictures get drawn: whether a driver's renderer name means
 * software drawing, what a player's request word stands for, and whether a devices folder holds a
 * graphics device. The name and device tests walk tables of cases, and the device test builds real
 * folders on disk for each row.
 */
#include "platform/present/render/RendererChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/FreshFolder.h"

namespace plat {
namespace {

TEST(RendererChoiceTest, SoftwareRasterisersAreKnownByTheirRendererName) {
  struct Case {
    const char* name;
    bool software;
  };
  // The AMD row matters: its name contains "LLVM 15.0.6" just as llvmpipe's does, so a match on
  // "LLVM" alone would call a real card software.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.name), c.software) << c.name;
}

TEST(RendererChoiceTest, ThePlayerForcesEitherRendererOrLeavesItToTheGame) {
  EXPECT_EQ(RendererAskedFor("software"), RendererKind::Software);
  EXPECT_EQ(RendererAskedFor("Accelerated"), RendererKind::Accelerated);
  EXPECT_EQ(RendererAskedFor(""), std::nullopt);
  EXPECT_EQ(RendererAskedFor("auto"), std::nullopt);
  // An unknown word counts as no wish at all, the same as an empty one.
  EXPECT_EQ(RendererAskedFor("vulkan"), std::nullopt);
}

// A machine's devices decide whether accelerated drawing is worth trying at all: any graphics
// driver's node says yes, a /dev without one (a server, a container, a virtual display) says no.
TEST(RendererChoiceTest, AGraphicsDeviceIsFoundByItsNodesAndAMachineWithoutOneDrawsInSoftware) {
  struct Case {
    const char* what;
    std::vector<const char*> nodes;  // files under the devices folder; a name ending in / a folder
    bool found;
  };
  const Case cases[] = {
      {"nothing but the usual", {"null", "tty0", "input/", "shm/"}, false},
      {"an empty dri folder", {"null", "dri/"}, false},
      {"a render node", {"null", "dri/", "dri/renderD128"}, true},
      {"only a card node", {"dri/", "dri/card0"}, true},
      {"NVIDIA's own nodes", {"nvidiactl", "nvidia0"}, true},
      {"WSL's graphics device", {"dxg"}, true},
  };
  for (const Case& c : cases) {
    const std::filesystem::path devices = testing_support::FreshFolder("devices");
    for (const std::string node : c.nodes) {
      // Folders must be listed before the files in them: an ofstream makes no parent folder, so
      // "dri/card0" without "dri/" would silently create nothing.
      if (node.ends_with('/')) {
        std::filesystem::create_directories(devices / node);
      } else {
        std::ofstream(devices / node) << "";
      }
    }
    EXPECT_EQ(GraphicsDeviceFound(devices), c.found) << c.what;
  }
  // A missing folder has to answer false, not throw.
  EXPECT_FALSE(GraphicsDeviceFound(testing_support::FreshFolder("devices") / "none")) << "no devices folder";
}

}  // namespace
}  // namespace plat
