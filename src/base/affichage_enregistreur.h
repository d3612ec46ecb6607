// A display device that draws nothing and keeps every draw call with the state it was made
// in, so that tests can compare the quads of a frame with what the game must draw.
#pragma once

#include <map>
#include <variant>

#include "base/affichage.h"

namespace vash {

struct AppelDessin {
  std::variant<QuadTL, QuadL> quad;
  const Texture* texture = nullptr;
  bool blend = false;
  Melange src = Melange::One;
  Melange dest = Melange::One;
  int vueX = 0, vueY = 0, vueL = 0, vueH = 0;
  const QuadTL& tl() const { return std::get<QuadTL>(quad); }
};

class AffichageEnregistreur : public Affichage {
 public:
  ModeAffichage ModeBureau() override { return bureau; }
  bool CreeEcran(int l, int h, int p, bool changeMode) override {
    essais.push_back({l, h, p, changeMode});
    if (!accepteChangement && changeMode) return false;
    largeur = l;
    hauteur = h;
    vue = {0, 0, l, h};
    return true;
  }
  int Largeur() const override { return largeur; }
  int Hauteur() const override { return hauteur; }

  bool BeginScene() override {
    appels.clear();
    return sceneOk;
  }
  void Clear() override {}
  void EndScene() override { dessinsAvantFin = int(appels.size()); }
  bool Flip() override {
    ++flips;
    if (!flipOk) return false;
    ++images;
    return true;
  }
  bool Restore() override {
    ++restaurations;
    return restoreOk;
  }

  void Televerse(Texture& t) override {
    if (t.idDevice == 0) t.idDevice = ++dernierId;
    ++televersements;
    // What the device holds from now on: the game may drop its own copy.
    Texture& d = surDevice[t.idDevice];
    d.largeur = t.largeur;
    d.hauteur = t.hauteur;
    d.pixels = t.pixels;
    d.cleNoire = t.cleNoire;
  }
  void Libere(Texture& t) override {
    surDevice.erase(t.idDevice);
    t.idDevice = 0;
  }

  void SetRenderState(EtatRendu e, uint32_t v) override {
    etats[e] = v;
    if (e == EtatRendu::AlphaBlendEnable) blend = v != 0;
    if (e == EtatRendu::SrcBlend) src = Melange(v);
    if (e == EtatRendu::DestBlend) dest = Melange(v);
  }
  void SetTexture(const Texture* t) override { texture = t; }
  void SetViewport(int x, int y, int l, int h) override { vue = {x, y, l, h}; }
  void SetTransform(Transformation quoi, const Matrice& m) override {
    (quoi == Transformation::Vue ? matVue : matProjection) = m;
  }
  void DrawPrimitive(const QuadTL& q) override { Enregistre(q); }
  void DrawPrimitive(const QuadL& q) override { Enregistre(q); }
  bool Capture(const std::string&) override { return false; }
  bool ChoisitPleinEcran(bool p) override {
    plein = p;
    return true;
  }
  bool PleinEcran() const override { return plein; }
  void Ajuste(bool a) override { ajuste = a; }
  void ChoisitRendu(Rendu r) override { rendu = r; }

  struct Essai {
    int largeur, hauteur, profondeur;
    bool changeMode;
    bool operator==(const Essai&) const = default;
  };
  std::vector<Essai> essais;  // every CreeEcran asked, in order
  ModeAffichage bureau{1024, 768, 32};
  bool accepteChangement = true;
  bool sceneOk = true;
  bool flipOk = true;
  bool restoreOk = true;
  int flips = 0;
  int restaurations = 0;
  int largeur = 1024, hauteur = 768;
  std::vector<AppelDessin> appels;  // the draws of the frame begun last
  std::map<EtatRendu, uint32_t> etats;
  const Texture* texture = nullptr;
  bool blend = false;
  Melange src = Melange::One, dest = Melange::One;
  struct {
    int x, y, l, h;
  } vue{0, 0, 1024, 768};
  Matrice matVue, matProjection;
  uint32_t dernierId = 0;
  int televersements = 0;
  std::map<uint32_t, Texture> surDevice;  // by handle: the pixels last uploaded
  int images = 0;
  int dessinsAvantFin = -1;  // the draws made before the last EndScene
  bool plein = false, ajuste = false;
  Rendu rendu = Rendu::Auto;

 private:
  template <class Q>
  void Enregistre(const Q& q) {
    appels.push_back({q, texture, blend, src, dest, vue.x, vue.y, vue.l, vue.h});
  }
};

}  // namespace vash
