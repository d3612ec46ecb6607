// The display's state: screen size and scale, the texture tables, the effects' state.
#pragma once

#include <array>
#include <memory>

#include "base/affichage.h"
#include "base/types.h"

namespace vash {

// Texture slots 0..400; a character's pictures 0..30.
constexpr size_t NB_TEXTURES = 401;
constexpr size_t NB_IMAGES_PERSO = 31;

struct CouchePlasma {
  double clarte = 0;
  double vitesse = 0;
  double source = 0;
  Integer pleine = FAUX;
};

struct EtatGraphique {
  Integer largeurEcran = 1024;
  Integer hauteurEcran = 768;
  Single echelleX = 1.0f;
  Single echelleY = 1.0f;
  Integer profondeurEcran = 32;
  Single luminositeTexte = 0.5f;

  std::array<TextureP, NB_TEXTURES> textures{};
  std::array<TextureP, NB_IMAGES_PERSO> texturesPerso{};
  std::array<TextureP, 4> texturesFlamme{};
  TextureP texturePlasma;
  TextureP textureTunnel;
  TextureP textureSalle;

  // Effects (built by InitFx).
  std::array<CouchePlasma, 11> couchesPlasma{};
  Integer couchePlasma = 0;
  double phasePlasma1 = 0, phasePlasma2 = 0, phasePlasma3 = 0;
  Single phaseTunnel = 0;
  double fondAvance = 0;
  Matrice matriceVue;
  // tableDistance and tableAngle: [i + 128][j + 64]; tableCos and tableSin: 0..256.
  std::array<std::array<Single, 129>, 257> tableDistance{};
  std::array<std::array<Single, 129>, 257> tableAngle{};
  std::array<Single, 257> tableCos{};
  std::array<Single, 257> tableSin{};
};

}  // namespace vash
