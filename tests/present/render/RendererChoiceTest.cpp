/*
 * Checks how a driver's renderer name is sorted into software or hardware, and how the player's
 * setting text maps to a renderer kind.
 */
#include "platform/present/render/RendererChoice.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(RendererChoiceTest, SoftwareRasterisersAreKnownByTheirRendererName) {
  struct Case {
    const char* name;
    bool software;
  };
  // The AMD name mentions LLVM just as llvmpipe's does, so that word alone must not count as
  // software.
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
  // An explicit "auto" and an unknown word both give no choice, the same as empty text.
  EXPECT_EQ(RendererAskedFor("auto"), std::nullopt);
  EXPECT_EQ(RendererAskedFor("vulkan"), std::nullopt);
}

}  // namespace
}  // namespace plat
