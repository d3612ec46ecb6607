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

// The slots of `textures` the game draws by their number: the picture data2/sNNN.* is loaded into
// slot NNN at start, the room's panorama into 7 and 70 at each room. The widgets' pictures are
// slots 0..6 (menus/cree_menus.cpp).
constexpr int TEXTURE_PANORAMA_GAUCHE = 7;
constexpr int TEXTURE_PANORAMA_DROIT = 70;
constexpr int TEXTURE_COUP = 8;  // sweeps across the screen when a creature is beaten
constexpr int TEXTURE_POLICE = 10;
constexpr int TEXTURE_TUNNEL = 11;    // the tunnel's source, read back
constexpr int TEXTURE_PLASMA_1 = 13;  // the plasma layers' sources, read back
constexpr int TEXTURE_PLASMA_2 = 22;
constexpr int TEXTURE_OMBRE_POINTEUR = 15;  // multiplied: darkens what lies far from the pointer
constexpr int TEXTURE_HALO_POINTEUR = 16;   // added around the pointer
constexpr int TEXTURE_CARTE = 21;
constexpr int TEXTURE_VOILE_FOND = 23;     // added over the fly-through background
constexpr int TEXTURE_MASQUE_FOND = 24;    // multiplied over it
constexpr int TEXTURE_RAMPE_FLAMME = 25;   // its column 10 colours the flames; read back
constexpr int TEXTURE_SCINTILLEMENT = 26;  // multiplied over the flame aura
constexpr int TEXTURE_VOILE_FRAPPE = 200;  // multiplied over the screen while a blow comes
// The map's tiles: TEXTURE_TUILES_CARTE + 0..7 by passages and elevator, + 10 once visited,
// + 20 for the player's room (world/carte.cpp).
constexpr int TEXTURE_TUILES_CARTE = 100;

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
