#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

static_assert(sizeof(SommetTL) == 32 && sizeof(SommetL) == 28, "vertex layout");

namespace {

GLenum Facteur(Melange m) {
  switch (m) {
    case Melange::One:
      return GL_ONE;
    case Melange::Zero:
      return GL_ZERO;
    case Melange::SrcColor:
      return GL_SRC_COLOR;
    case Melange::InvSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case Melange::DestColor:
      return GL_DST_COLOR;
  }
  return GL_ONE;
}

// A draw's blending factors (one and zero when it does not blend). With `cleParAlpha` the keyed
// texels come with alpha 0 instead of being discarded, and the factors must leave the screen as
// it is there: none do when the screen is multiplied by itself.
std::optional<std::pair<GLenum, GLenum>> Facteurs(const GlAffichage::Dessin& d, bool cleParAlpha) {
  const GLenum src = d.blend ? Facteur(d.src) : GL_ONE;
  const GLenum dest = d.blend ? Facteur(d.dest) : GL_ZERO;
  if (!cleParAlpha) return std::pair{src, dest};
  // A keyed texel is black: whatever the source's factor, it brings nothing.
  if (dest == GL_ONE || dest == GL_ONE_MINUS_SRC_COLOR) return std::pair{src, dest};
  if (dest == GL_ZERO) return std::pair{src, GLenum(GL_ONE_MINUS_SRC_ALPHA)};
  if (dest == GL_SRC_COLOR && src == GL_ZERO) {
    return std::pair{GLenum(GL_DST_COLOR), GLenum(GL_ONE_MINUS_SRC_ALPHA)};
  }
  return std::nullopt;
}

// Whether `f` holds for every quad of a list of triangles (see Triangles).
template <class F>
bool ChaqueQuad(const std::vector<SommetTL>& lot, F f) {
  for (size_t k = 0; k + SOMMETS_PAR_QUAD <= lot.size(); k += SOMMETS_PAR_QUAD) {
    if (!f(&lot[k])) return false;
  }
  return true;
}

}  // namespace

bool GlAffichage::MemeEtat(const Dessin& a, const Dessin& b) {
  return a.transforme && b.transforme && a.texture == b.texture && a.blend == b.blend &&
         (!a.blend || (a.src == b.src && a.dest == b.dest)) &&
         std::equal(std::begin(a.vue), std::end(a.vue), std::begin(b.vue));
}

// Quads of the same state are gathered (AjouteAuLot) and drawn as one list of triangles
// (DessineLot): the text alone is a few hundred quads a frame.
void GlAffichage::AjouteAuLot(const Dessin& d) {
  if (!lot_.empty() && !MemeEtat(etatLot_, d)) DessineLot();
  if (!d.transforme) {
    DessineEnRelief(d);
    return;
  }
  if (lot_.empty()) etatLot_ = d;
  const TrianglesTL triangles = Triangles(d.tl);
  lot_.insert(lot_.end(), triangles.begin(), triangles.end());
}

void GlAffichage::DessineLot() {
  if (lot_.empty()) return;
  // Without specular and with opaque colours, a quad is a plain product (alpha stays 1).
  const bool produit = std::all_of(lot_.begin(), lot_.end(), [](const SommetTL& s) {
    return Noir(s.specular) && (s.diffuse >> 24) == 255;
  });
  const auto info = infos_.find(etatLot_.texture);
  const bool texture = info != infos_.end();
  std::optional<gl::Variante> variante;
  if (produit && etatLot_.texture == 0) variante = gl::Variante::ProduitSansTexture;
  bool cleParAlpha = false;
  if (produit && texture && !etatLot_.cle) {
    variante = gl::Variante::ProduitTexture;
  } else if (produit && texture && Facteurs(etatLot_, true)) {
    if (!ChaqueQuad(lot_, [&](const SommetTL* q) { return TexelParPixel(q, info->second); })) {
      if (DessineParCopies()) {
        lot_.clear();
        return;
      }
    } else {
      variante = gl::Variante::ProduitTexture;
      cleParAlpha = true;
    }
  }
  const bool bordsFixes = texture && ChaqueQuad(lot_, [&](const SommetTL* q) {
                            return BordsSansEffet(q, info->second);
                          });
  Applique(etatLot_, variante, bordsFixes, cleParAlpha);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lot_.size() * sizeof(SommetTL)), lot_.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(vaoTL_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(lot_.size()));
  lot_.clear();
}

const GlAffichage::Programme& GlAffichage::Applique(const Dessin& d,
                                                    std::optional<gl::Variante> variante,
                                                    bool bordsFixes, bool cleParAlpha) {
  using gl::Variante;
  const Variante v = variante         ? *variante
                     : d.texture == 0 ? Variante::SansTexture
                     : d.cle          ? Variante::TextureCle
                                      : Variante::Texture;
  const Programme& p = programmes_[size_t(v)];
  glUseProgram(p.id);
  // A viewport only clips the screen-space quads; the lit vertices are projected into it.
  // OpenGL counts rows from the bottom of the drawable, the game from the top of its screen.
  const int gy = dessinH_ - decY_ - d.vue[1] - d.vue[3];
  glScissor(decX_ + d.vue[0], gy, std::max(0, d.vue[2]), std::max(0, d.vue[3]));
  if (d.transforme) {
    glViewport(decX_, dessinH_ - decY_ - hauteur_, largeur_, hauteur_);
  } else {
    glViewport(decX_ + d.vue[0], gy, d.vue[2], d.vue[3]);
    glUniformMatrix4fv(p.uVue, 1, GL_FALSE, &d.matVue.m[0][0]);
    glUniformMatrix4fv(p.uProjection, 1, GL_FALSE, &d.matProjection.m[0][0]);
  }
  glUniform2f(p.uEcran, float(largeur_), float(hauteur_));
  glUniform1i(p.uTransforme, d.transforme ? 1 : 0);
  if (d.texture != 0) {
    glBindTexture(GL_TEXTURE_2D, d.texture);
    using gl::Echantillonneur;
    const Echantillonneur e = v == Variante::Copie ? Echantillonneur::Texel
                              : bordsFixes         ? Echantillonneur::BordsFixes
                                                   : Echantillonneur::Repete;
    glBindSampler(gl::UNITE_IMAGE, echantillonneurs_[size_t(e)]);
  }
  const auto f = Facteurs(d, cleParAlpha);
  if (f && (f->first != GL_ONE || f->second != GL_ZERO)) {
    glEnable(GL_BLEND);
    glBlendFunc(f->first, f->second);
  } else {
    glDisable(GL_BLEND);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  return p;
}

// The buffer the quads go through, and how its vertices are read.
void GlAffichage::CreeTampons() {
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(QuadTL), nullptr, GL_STREAM_DRAW);
  // OpenGL takes an offset into the bound buffer as a pointer.
  auto decalage = [](size_t octets) {
    return reinterpret_cast<void*>(octets);  // NOLINT(performance-no-int-to-ptr)
  };
  auto attributs = [&](GLsizei pas, GLint composantes, size_t diffuse, size_t speculaire,
                       size_t uv) {
    const auto entree = [&](gl::Entree e, GLint n, GLenum type, GLboolean normalise, size_t de) {
      glEnableVertexAttribArray(GLuint(e));
      glVertexAttribPointer(GLuint(e), n, type, normalise, pas, decalage(de));
    };
    entree(gl::Entree::Position, composantes, GL_FLOAT, GL_FALSE, 0);
    entree(gl::Entree::Diffuse, gl::COMPOSANTES_COULEUR, GL_UNSIGNED_BYTE, GL_TRUE, diffuse);
    entree(gl::Entree::Speculaire, gl::COMPOSANTES_COULEUR, GL_UNSIGNED_BYTE, GL_TRUE, speculaire);
    entree(gl::Entree::Uv, 2, GL_FLOAT, GL_FALSE, uv);
  };
  glGenVertexArrays(1, &vaoTL_);
  glBindVertexArray(vaoTL_);
  attributs(sizeof(SommetTL), 4, offsetof(SommetTL, diffuse), offsetof(SommetTL, specular),
            offsetof(SommetTL, tu));
  glGenVertexArrays(1, &vaoL_);
  glBindVertexArray(vaoL_);
  attributs(sizeof(SommetL), 3, offsetof(SommetL, diffuse), offsetof(SommetL, specular),
            offsetof(SommetL, tu));
}

}  // namespace vash
