// The picture lookup: a bitmap first, a JPEG through the temporary bitmap.
#include "graphics/trouve_image.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "graphics/textures.h"

namespace vash {
namespace {

namespace fs = std::filesystem;

// Members are initialised in declaration order, so temp has to stay above dossier, which copies
// its path.
struct TrouveImageTest : ::testing::Test {
  DossierTemp temp;
  fs::path dossier = temp.chemin;
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  void SetUp() override {
    fs::create_directories(dossier / "sauv");
    jeu->dossierSauvegarde = (dossier / "sauv").string();
  }
  // Writes a 2 x 2 RGB picture, 12 bytes in all. The writer's result is not checked, and the
  // folder must already exist.
  void Ecrit(const fs::path& p, bool jpeg) {
    const unsigned char px[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    if (jpeg)
      stbi_write_jpg(p.string().c_str(), 2, 2, 3, px, 90);
    else
      stbi_write_bmp(p.string().c_str(), 2, 2, 3, px);
  }
  fs::path Temp() const { return dossier / "sauv" / "TempFile.Bmp"; }
};

// Both files share the stem "a", so the result shows which extension wins.
TEST_F(TrouveImageTest, PrefersTheBitmapAndWritesNoTemporaryFile) {
  Ecrit(dossier / "a.bmp", false);
  Ecrit(dossier / "a.jpg", true);
  EXPECT_EQ(TrouveImage(*jeu, (dossier / "a").string()), (dossier / "a.bmp").string());
  EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(TrouveImageTest, ConvertsAJpegThroughTheTemporaryBitmap) {
  Ecrit(dossier / "b.jpg", true);
  // Compared as paths, element by element, so a doubled separator in the returned string would not
  // matter.
  EXPECT_EQ(fs::path(TrouveImage(*jeu, (dossier / "b").string())), Temp());
  EXPECT_TRUE(fs::exists(Temp()));
}

// A save folder that cannot be written (read-only, full) loses no picture: the decoder reads the
// JPEG itself.
TEST_F(TrouveImageTest, AJpegWhoseBitmapCannotBeWrittenIsReadFromItsOwnFile) {
  Ecrit(dossier / "d.jpg", true);
  // This folder is not created, which makes writing the temporary bitmap fail.
  jeu->dossierSauvegarde = (dossier / "absent").string();
  EXPECT_EQ(TrouveImage(*jeu, (dossier / "d").string()), (dossier / "d.jpg").string());
  EXPECT_NE(ChargeTexture(*jeu, (dossier / "d.jpg").string()), nullptr);
}

TEST_F(TrouveImageTest, NothingFoundOrUnreadableGivesAnEmptyPath) {
  EXPECT_EQ(TrouveImage(*jeu, (dossier / "rien").string()), "");
  // The unnamed stream is closed at the end of this statement, so the bytes are on disk before the
  // lookup. The file exists but cannot be decoded.
  std::ofstream(dossier / "c.gif") << "not a picture";
  EXPECT_EQ(TrouveImage(*jeu, (dossier / "c").string()), "");
}

}  // namespace
}  // namespace vash
