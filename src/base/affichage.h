// The display device: everything the game draws goes through this interface. One real
// implementation (SDL2 + OpenGL), one recording device for tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/langue.h"
#include "base/reglages.h"

namespace vash {

// A pre-transformed vertex: screen pixels, z 0, rhw 1.
struct SommetTL {
  float x = 0, y = 0, z = 0, rhw = 1;
  uint32_t diffuse = 0xFFFFFFFF, specular = 0;
  float tu = 0, tv = 0;
};

// An untransformed, lit vertex (the fly-through's floor and ceiling).
struct SommetL {
  float x = 0, y = 0, z = 0;
  uint32_t diffuse = 0xFFFFFFFF, specular = 0;
  float tu = 0, tv = 0;
};

// A quad: top-left, top-right, bottom-left, bottom-right, drawn as one triangle strip.
using QuadTL = std::array<SommetTL, 4>;
using QuadL = std::array<SommetL, 4>;

enum class Melange : uint8_t { One, Zero, SrcColor, InvSrcColor, DestColor };

enum class EtatRendu : uint8_t {
  ZEnable,
  ShadeMode,
  SpecularEnable,
  Lighting,
  ColorKeyEnable,
  AlphaBlendEnable,
  SrcBlend,   // value: a Melange
  DestBlend,  // value: a Melange
  // Fidèle : the fly-through background (EffetFond) sets the fog's colour and turns the fog off,
  // as the game always did; no fog is ever drawn.
  FogColor,
  FogEnable,
  RangeFogEnable,
  Ambient,
};

enum class Transformation : uint8_t { Vue, Projection };

// Row-vector, left-handed matrices, as the game builds them.
struct Matrice {
  float m[4][4] = {};
};

// A 16-bit (RGB565) picture with its CPU copy. Writing `pixels` is a lock; `Affichage::Televerse`
// is the unlock that hands the new pixels to the device. A picture the game only draws drops
// its copy once uploaded: `pixels` is then empty and the size stays.
struct Texture {
  int largeur = 0;
  int hauteur = 0;
  std::vector<uint16_t> pixels;  // largeur x hauteur, row after row; empty once dropped
  bool cleNoire = false;         // black texels are not drawn
  uint32_t idDevice = 0;         // the device's handle, 0 before the first upload
  // Held by the device: when the last copy of the texture goes, the device frees its handle.
  std::shared_ptr<void> jetonDevice;
  uint16_t Pixel(int x, int y) const { return pixels[size_t(y) * size_t(largeur) + size_t(x)]; }
  void EcritPixel(int x, int y, uint16_t c) { pixels[size_t(y) * size_t(largeur) + size_t(x)] = c; }
};
using TextureP = std::shared_ptr<Texture>;

struct ModeAffichage {
  int largeur = 1024;
  int hauteur = 768;
  int profondeur = 32;
};

class Affichage {
 public:
  virtual ~Affichage() = default;

  // Set-up.
  virtual ModeAffichage ModeBureau() = 0;
  virtual bool CreeEcran(int largeur, int hauteur, int profondeur, bool changeMode) = 0;
  // The game's screen in pixels (what the screen scale stretches the design to): the drawable's
  // own size, or the design's 1024 x 768 when the frame is drawn at that size and scaled.
  virtual int Largeur() const = 0;
  virtual int Hauteur() const = 0;

  // Frame cycle.
  virtual bool BeginScene() = 0;
  virtual void Clear() = 0;
  virtual void EndScene() = 0;
  virtual bool Flip() = 0;
  virtual bool Restore() = 0;

  // Textures: the device uploads the CPU copy (Unlock) and forgets it when released.
  virtual void Televerse(Texture& t) = 0;
  virtual void Libere(Texture& t) = 0;

  // State and drawing.
  virtual void SetRenderState(EtatRendu etat, uint32_t valeur) = 0;
  virtual void SetTexture(const Texture* t) = 0;  // nullptr: no texture
  virtual void SetViewport(int x, int y, int largeur, int hauteur) = 0;
  virtual void SetTransform(Transformation quoi, const Matrice& m) = 0;
  virtual void DrawPrimitive(const QuadTL& q) = 0;
  virtual void DrawPrimitive(const QuadL& q) = 0;

  // The last presented frame, written as a PNG; false when there is none.
  virtual bool Capture(const std::string& cheminPng) = 0;

  // Full screen or a 1024 x 768 window, for the next set-up (InitGraphique); false when the
  // device cannot switch.
  virtual bool ChoisitPleinEcran(bool plein) {
    (void)plein;
    return false;
  }
  virtual bool PleinEcran() const { return false; }
  // The 4:3 design kept with bars around it (aspect "fit"), else stretched, from the next set-up.
  virtual void Ajuste(bool ajuste) { (void)ajuste; }
  // The drawing size asked for, taken at the next set-up (InitGraphique).
  virtual void ChoisitRendu(Rendu rendu) { (void)rendu; }
  // The drawing size in force: the 1024 x 768 frame scaled to the screen ("design"), else the
  // screen's own size ("native").
  virtual bool RenduDessin() const { return false; }
  // Where the game's screen starts inside the window (bars around a 4:3 picture).
  virtual int DecalageX() const { return 0; }
  virtual int DecalageY() const { return 0; }
  // The game's pixels to a pixel of the window: below 1 where the game's screen is shown larger
  // than it is drawn (the design scaled to the screen).
  virtual double EchelleX() const { return 1; }
  virtual double EchelleY() const { return 1; }
  // Why the screen could not be set up, in one sentence for the player (what the game needs and
  // what the system offers); empty when the device cannot tell.
  virtual std::string Panne(Langue) const { return {}; }
};

}  // namespace vash
