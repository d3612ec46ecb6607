#include "graphics/gl_device.h"

#include <memory>

#include "graphics/gl_api.h"

namespace vash {

GlAffichage::GlAffichage(SDL_Window* fenetre, bool fenetre1024)
    : fenetre_(fenetre),
      fenetre1024_(fenetre1024),
      aLiberer_(std::make_shared<std::vector<uint32_t>>()) {}

GlAffichage::~GlAffichage() {
  if (contexte_) SDL_GL_DeleteContext(contexte_);
}

// An added quad adds nothing where its texture is black: it is cut to the box of the texels
// that are not (the pointer's glow lights a small part of its four screens). False when it adds
// nothing at all.
bool GlAffichage::Recadre(Dessin& d) const {
  if (!d.blend || d.src != Melange::One || d.dest != Melange::One) return true;
  const auto i = infos_.find(d.texture);
  if (i == infos_.end()) return true;
  return RecadreAuxTexels(d.tl, i->second);
}

void GlAffichage::SetRenderState(EtatRendu etat, uint32_t valeur) {
  switch (etat) {
    case EtatRendu::AlphaBlendEnable:
      etat_.blend = valeur != 0;
      break;
    case EtatRendu::SrcBlend:
      etat_.src = Melange(valeur);
      break;
    case EtatRendu::DestBlend:
      etat_.dest = Melange(valeur);
      break;
    default:
      break;  // depth, lighting and fog stay off; shading is always smooth
  }
}

void GlAffichage::SetTexture(const Texture* t) {
  etat_.texture = t ? t->idDevice : 0;
  etat_.cle = t && t->cleNoire;
}

void GlAffichage::SetViewport(int x, int y, int largeur, int hauteur) {
  etat_.vue[0] = x;
  etat_.vue[1] = y;
  etat_.vue[2] = largeur;
  etat_.vue[3] = hauteur;
}

void GlAffichage::SetTransform(Transformation quoi, const Matrice& m) {
  (quoi == Transformation::Vue ? etat_.matVue : etat_.matProjection) = m;
}

void GlAffichage::DrawPrimitive(const QuadTL& q) {
  if (!contexte_) return;
  etat_.transforme = true;
  etat_.tl = q;
  Coupe(etat_.tl, etat_.vue);
  if (!Recadre(etat_) || (etat_.blend && SansEffet(etat_.tl, etat_.src, etat_.dest))) return;
  image_.push_back(etat_);
  AjouteAuLot(etat_);
}

void GlAffichage::DrawPrimitive(const QuadL& q) {
  if (!contexte_) return;
  etat_.transforme = false;
  etat_.l = q;
  image_.push_back(etat_);
  AjouteAuLot(etat_);
}

}  // namespace vash
