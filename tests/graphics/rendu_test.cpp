/*
 * Pins down how RenduEnDessin chooses between drawing at the 1024 x 768 design size and drawing at
 * the screen's own size. The answer comes from the setting, the renderer's name and the screen
 * size. One test walks the automatic setting through a table of renderer names, the other checks
 * that the two explicit settings override both name and size.
 */
#include "graphics/rendu.h"

#include <gtest/gtest.h>

namespace vash::test {
namespace {

TEST(DrawingSize, AutoDrawsTheDesignOnlyOnASoftwareRendererLargerThanIt) {
  struct Cas {
    const char* moteur;
    int largeur, hauteur;
    bool dessin;
  };
  // The AMD row has "LLVM" in its name and still expects false, so a match on that word alone
  // would be too wide.
  const Cas cas[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1920, 1080, true},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 2560, 1440, true},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1024, 768, false},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1025, 768, true},  // larger either way
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1024, 769, true},
      {"softpipe", 1280, 1024, true},
      {"Google SwiftShader", 1920, 1080, true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
       "driver)",
       1920, 1080, true},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", 1920, 1080, true},
      {"D3D12 (Microsoft Basic Render Driver)", 1920, 1080, true},
      {"Apple Software Renderer", 1600, 900, true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 1920, 1080, false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", 2560, 1440, false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", 3840, 2160, false},
      {"WebKit WebGL", 1024, 768, false},
      {"", 1920, 1080, false},  // a driver that does not say
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(RenduEnDessin(Rendu::Auto, c.moteur, c.largeur, c.hauteur), c.dessin)
        << c.moteur << " at " << c.largeur << " x " << c.hauteur;
  }
}

TEST(DrawingSize, NativeAndDesignAreTakenAsAskedOnAnyRendererAndScreen) {
  for (const char* moteur : {"llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA GeForce RTX 3060"}) {
    // Natif on llvmpipe at 1920 x 1080 and Dessin on the NVIDIA card contradict what Auto answers
    // there.
    for (const auto& [l, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
      EXPECT_FALSE(RenduEnDessin(Rendu::Natif, moteur, l, h)) << moteur << " " << l;
      EXPECT_TRUE(RenduEnDessin(Rendu::Dessin, moteur, l, h)) << moteur << " " << l;
    }
  }
}

}  // namespace
}  // namespace vash::test
