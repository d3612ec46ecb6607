/*
 * Checks the order, blending, colours and coordinates of what AfficheJeu draws while exploring
 * (mode 3) and face to face (mode 4), and of the light AfficheCurseur draws around the pointer.
 * The panorama comes as two halves, then a band and the room's picture depending on what the room
 * holds. Draw calls are read by index, so the expected positions rest on that order. Several tests
 * also look at the blend state left behind, since it carries over to whatever is drawn next.
 */
#include "screen/vue.h"

#include <algorithm>

#include "graphics/fixture.h"
#include "graphics/fx.h"
#include "graphics/quad.h"

namespace vash::test {

// Each picture gets its own texture object, so a draw call can be named by its pointer. The tunnel
// and plasma textures are assigned after InitFx so that the test's own are the ones in use.
class Vue : public Ecran {
 protected:
  void SetUp() override {
    Taille(1024, 768);
    InitFx(*jeu);
    jeu->textureTunnel = Unie(256, 256, 0);
    jeu->texturePlasma = Unie(128, 128, 0);
    jeu->textureSalle = Unie(64, 64);
    for (int n : {7, 70, 15, 16}) jeu->textures[size_t(n)] = Unie(8, 8);
    jeu->transition.luminosite = 1;
    jeu->joueur.zoneCourante = 5;
    jeu->joueur.salleChargeeX = 2;
    jeu->joueur.salleChargeeY = 3;
  }
  // Writes to zone 5, room (2, 3), the room SetUp marks as loaded; a test that moves the player to
  // another zone no longer reads this value.
  void Contenu(Integer c) { jeu->zones[5].salles[2][3].contenu = c; }
  std::vector<const Texture*> Textures() const {
    std::vector<const Texture*> t;
    for (const auto& a : appels()) t.push_back(a.texture);
    return t;
  }
};

// Content 1 gives the tunnel band and the room, 2 the plasma band and the room, 0 and -1 the
// plasma alone. Content 3, or zone 0, leaves just the panorama. Blending stays on only where the
// plasma is the last thing drawn.
TEST_F(Vue, ExploringDrawsPanoramaThenWhatTheRoomHolds) {
  jeu->modeJeu = 3;
  const Texture* pano[2] = {jeu->textures[7].get(), jeu->textures[70].get()};
  const Texture* tunnel = jeu->textureTunnel.get();
  const Texture* plasma = jeu->texturePlasma.get();
  const Texture* salle = jeu->textureSalle.get();
  struct Cas {
    Integer zone, contenu;
    std::vector<const Texture*> textures;
    bool blendFinal;
  };
  for (const Cas& c :
       {Cas{5, 1, {pano[0], pano[1], tunnel, salle}, false},
        Cas{5, 2, {pano[0], pano[1], plasma, salle}, false},
        Cas{5, 0, {pano[0], pano[1], plasma}, true}, Cas{5, -1, {pano[0], pano[1], plasma}, true},
        Cas{5, 3, {pano[0], pano[1]}, false}, Cas{0, 1, {pano[0], pano[1]}, false}}) {
    jeu->joueur.zoneCourante = c.zone;
    Contenu(c.contenu);
    Image();
    AfficheJeu(*jeu);
    EXPECT_EQ(Textures(), c.textures) << c.contenu;
    EXPECT_EQ(ecran.blend, c.blendFinal) << c.contenu;
  }
  Contenu(1);
  jeu->joueur.zoneCourante = 5;
  jeu->joueur.salleChargeeY = -2;  // a damaged save: only the panorama
  Image();
  AfficheJeu(*jeu);
  EXPECT_EQ(appels().size(), 2u);
  jeu->joueur.salleChargeeY = 3;
  Image();
  AfficheJeu(*jeu);
  EXPECT_EQ(Coins(appels()[0].tl()), (std::array<float, 4>{0, 128, 512, 640}));
  // The two halves meet at x = 512, and each stops 0.001 short of its texture's edge on that side:
  // the left one ends at 0.999, the right one starts at 0.001.
  EXPECT_EQ(Uv(appels()[0].tl()), (std::array<float, 4>{0, 0, 0.999f, 1}));
  EXPECT_EQ(Uv(appels()[1].tl()), (std::array<float, 4>{0.001f, 0, 1, 1}));
  EXPECT_FALSE(appels()[0].blend);
  const auto& bande = appels()[2];
  EXPECT_EQ(bande.tl()[0].diffuse, Gris(0.3));
  EXPECT_EQ(bande.src, Melange::One);
  EXPECT_EQ(bande.dest, Melange::InvSrcColor);
  EXPECT_EQ(Uv(bande.tl()), (std::array<float, 4>{0, 0, 1, 0.5f}));
  // The room is a 512-pixel square centred in the 1024-pixel width, drawn opaque over the band.
  EXPECT_EQ(Coins(appels()[3].tl()), (std::array<float, 4>{256, 128, 768, 640}));
  EXPECT_FALSE(appels()[3].blend);
}

// The band always spans one texture width, starting at angle / 1024: -512 gives -0.5 to 0.5 and
// 512 gives 0.5 to 1.5. The two ends of the range are thus exactly one texture width apart.
TEST_F(Vue, PlasmaBandScrollsWithThePanoramaAngle) {
  jeu->modeJeu = 3;
  Contenu(0);
  jeu->transition.luminosite = 0.5;
  for (double angle : {-512.0, 0.0, 256.0, 512.0}) {
    jeu->anglePanorama = angle;
    Image();
    AfficheJeu(*jeu);
    const auto& b = appels()[2];
    EXPECT_FLOAT_EQ(b.tl()[0].tu, float(angle / 1024));
    EXPECT_FLOAT_EQ(b.tl()[3].tu, float(angle / 1024) + 1);
    EXPECT_EQ(b.tl()[3].tv, 0.5f);
    EXPECT_EQ(b.tl()[0].diffuse, Gris(0.5 * 0.07));
    EXPECT_TRUE(b.blend);
    EXPECT_EQ(b.dest, Melange::One);
  }
}

// Only an aggressive character with image 0 has flames. Two draws then come before the panorama,
// which is added onto them; in the other cases the panorama comes first and is opaque.
TEST_F(Vue, FaceToFaceAddsThePanoramaOntoTheFlamesOnlyWhenTheyBurn) {
  jeu->modeJeu = 4;
  auto& p = jeu->personnageCourant;
  for (auto [agressif, image, additif] :
       {std::tuple{true, Integer(0), true}, {true, 1, false}, {false, 0, false}}) {
    p.agressif = agressif;
    p.numeroImage = image;
    Image();
    AfficheJeu(*jeu);
    const size_t premier = additif ? 2 : 0;  // after the aura and its flicker
    const auto& gauche = appels()[premier];
    EXPECT_EQ(gauche.texture, jeu->textures[7].get());
    EXPECT_EQ(gauche.blend, additif);
    // The band follows the two panorama halves, whatever came before them.
    EXPECT_EQ(appels()[premier + 2].texture, jeu->textureTunnel.get());
    EXPECT_EQ(appels()[premier + 2].dest, Melange::InvSrcColor);
  }
}

TEST_F(Vue, AtLuminosityZeroThePanoramaTheRoomAndTheBandsAreBlack) {
  const Texture* montrees[] = {jeu->textures[7].get(), jeu->textures[70].get(),
                               jeu->textureTunnel.get(), jeu->texturePlasma.get(),
                               jeu->textureSalle.get()};
  const struct {
    Integer mode, contenu;
    size_t dessins;  // panorama, band, room
  } cas[] = {{3, 1, 4}, {3, 2, 4}, {3, 0, 3}, {4, 3, 3}};
  jeu->transition.luminosite = 0;
  for (const auto& c : cas) {
    jeu->modeJeu = c.mode;
    Contenu(c.contenu);
    Image();
    AfficheJeu(*jeu);
    size_t vus = 0;
    for (const auto& a : appels()) {
      // Draws with other textures are left out of the check, as only the five listed must go
      // black.
      if (std::find(std::begin(montrees), std::end(montrees), a.texture) == std::end(montrees))
        continue;
      ++vus;
      for (const SommetTL& s : a.tl()) {
        // The mask drops the alpha byte, so only red, green and blue have to be zero.
        EXPECT_EQ(s.diffuse & 0xFFFFFFu, 0u) << c.mode << ' ' << c.contenu;
        EXPECT_EQ(s.specular & 0xFFFFFFu, 0u) << c.mode << ' ' << c.contenu;
      }
    }
    // Counting the draws seen keeps the test from passing when nothing was drawn.
    EXPECT_EQ(vus, c.dessins) << c.mode << ' ' << c.contenu;
  }
}

// With the pointer in the lower left corner most of the quad lies off the screen, and its
// coordinates are still given whole. It reaches 1024 design units each way: 1024 x 1.25 = 1280
// across and 1024 x 4/3 = 1365.33 down.
TEST_F(Vue, PointerLightIsCentredOnThePointerAndClipsNothingItself) {
  Taille(1280, 1024);
  jeu->sourisX = 0;
  jeu->sourisY = 1023;
  jeu->transition.luminosite = 0;
  Image();
  AfficheCurseur(*jeu);
  ASSERT_EQ(appels().size(), 2u);
  const auto& masque = appels()[0];
  EXPECT_EQ(masque.texture, jeu->textures[15].get());
  // These factors multiply the image by the mask. The mask keeps full brightness at luminosity 0,
  // while the halo, which is added, turns black.
  EXPECT_EQ(masque.src, Melange::Zero);
  EXPECT_EQ(masque.dest, Melange::SrcColor);
  EXPECT_EQ(masque.tl()[0].diffuse, Gris(1));
  EXPECT_EQ(Coins(masque.tl()),
            (std::array<float, 4>{-1280, 1023 - 1365.3334f, 1280, 1023 + 1365.3334f}));
  EXPECT_EQ(Uv(masque.tl()), (std::array<float, 4>{0.001f, 0, 1, 1}));
  const auto& halo = appels()[1];
  EXPECT_EQ(halo.texture, jeu->textures[16].get());
  EXPECT_EQ(halo.dest, Melange::One);
  EXPECT_EQ(halo.tl()[0].diffuse, Gris(0));
  EXPECT_FALSE(ecran.blend);
}

}  // namespace vash::test
