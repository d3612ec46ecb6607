// A test suite that draws through SDL's video: opened once for the suite, on the offscreen
// driver unless the environment names another.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vash::e2e {

class VideoSdl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
};

}  // namespace vash::e2e
