#include "graphics/direct3d.h"

#include <cmath>

#include "base/jeu.h"

namespace vash {

namespace {

// The desktop mode is tried first, then the same size with a mode change, then 1024 x 768.
bool EssaieModes(Jeu& jeu, int l, int h, const int (&profondeurs)[3]) {
  for (int p : profondeurs) {
    if (CreeEcran(jeu, l, h, p, true)) return true;
  }
  return false;
}

}  // namespace

bool InitGraphique(Jeu& jeu) {
  jeu.luminositeTexte = 0.5f;
  const ModeAffichage bureau = jeu.affichage->ModeBureau();
  const int ordre[3] = {24, 32, 16};
  if (bureau.largeur >= 1024 && bureau.hauteur >= 768) {
    if (bureau.profondeur >= 24 &&
        CreeEcran(jeu, bureau.largeur, bureau.hauteur, bureau.profondeur, false)) {
      return true;
    }
    if (EssaieModes(jeu, bureau.largeur, bureau.hauteur, ordre)) return true;
  }
  return EssaieModes(jeu, 1024, 768, ordre);
}

bool CreeEcran(Jeu& jeu, int largeur, int hauteur, int profondeur, bool changeMode) {
  jeu.fenetre->TraiteEvenements(jeu);
  if (!jeu.affichage->CreeEcran(largeur, hauteur, profondeur, changeMode)) return false;
  jeu.fenetre->TraiteEvenements(jeu);
  // The layout stretches to the drawable the device really got (a high-density display may
  // give more pixels than asked).
  const int l = jeu.affichage->Largeur();
  const int h = jeu.affichage->Hauteur();
  if (l < 1024 || h < 768) return false;
  jeu.largeurEcran = Integer(l);
  jeu.hauteurEcran = Integer(h);
  jeu.echelleX = Single(l) / 1024.0f;
  jeu.echelleY = Single(h) / 768.0f;
  jeu.profondeurEcran = Integer(profondeur);
  jeu.affichage->SetViewport(0, 0, l, h);
  jeu.affichage->SetRenderState(EtatRendu::ShadeMode, 2);
  jeu.affichage->SetRenderState(EtatRendu::SpecularEnable, 1);
  jeu.affichage->SetRenderState(EtatRendu::Lighting, 0);
  jeu.affichage->SetRenderState(EtatRendu::ColorKeyEnable, 1);
  DefProjection(jeu, 1, 1000, 1.25664f);
  return true;
}

void DefProjection(Jeu& jeu, float proche, float loin, float angle) {
  const float r = float(jeu.affichage->Hauteur()) / float(jeu.affichage->Largeur());
  const float a = angle / 2;
  const float b = r * a;
  Matrice m;
  m.m[0][0] = std::cos(a) / std::sin(a);
  m.m[1][1] = std::cos(b) / std::sin(b);
  m.m[2][2] = loin / (loin - proche);
  m.m[2][3] = 1;
  m.m[3][2] = -m.m[2][2] * proche;
  jeu.affichage->SetTransform(Transformation::Projection, m);
}

bool DebutScene(Jeu& jeu) {
  if (!jeu.affichage->BeginScene()) return false;
  Affichage& a = *jeu.affichage;
  a.Clear();
  a.SetRenderState(EtatRendu::ZEnable, 0);
  // Fidèle : blending off, on, off, as every frame of the game began: the additive factors stay
  // set for the first draw that blends without setting its own.
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  return true;
}

bool RestaureSurfaces(Jeu& jeu) {
  return jeu.affichage->Restore();
}

void FinScene(Jeu& jeu) {
  jeu.affichage->EndScene();
}

bool MontreImage(Jeu& jeu) {
  // A flip that keeps failing means the display was lost: after a few tries the frame is
  // given up.
  constexpr int ESSAIS = 8;
  for (int i = 0; i < ESSAIS; ++i) {
    if (jeu.affichage->Flip()) return true;
    jeu.fenetre->TraiteEvenements(jeu);
  }
  return false;
}

}  // namespace vash
