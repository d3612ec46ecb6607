#include <algorithm>
#include <cmath>
#include <tuple>

#include "graphics/gl_api.h"
#include "graphics/gl_device.h"
#include "graphics/quad.h"

namespace vash {

// A keyed texture shown magnified takes software OpenGL's slow path (it discards and filters),
// and the large ones (a creature's face, a room's decor, the panels) come back unchanged frame
// after frame: each is drawn once, as the usual path draws it, into a copy at the screen's
// scale, which the fast path then copies texel for pixel, blended by its alpha (0 where the
// usual path discards, else 1).

namespace {

constexpr uint64_t IMAGES_GARDEES = 30;             // a copy unused for this many frames goes
constexpr size_t OCTETS_COPIES = size_t(64) << 20;  // all copies together
// Larger batches (the text: hundreds of small quads) go the usual way.
constexpr size_t QUADS_COPIES = 4;

bool MemesCoins(const QuadTL& a, const QuadTL& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const SommetTL& u, const SommetTL& v) {
    return std::tie(u.x, u.y, u.z, u.rhw, u.diffuse, u.specular, u.tu, u.tv) ==
           std::tie(v.x, v.y, v.z, v.rhw, v.diffuse, v.specular, v.tu, v.tv);
  });
}

}  // namespace

// Draws the batch (keyed, magnified, plain products) from its copies; false when a quad has
// none yet, and the batch then goes the usual way. A quad gets its copy the second frame it
// shows, so that moving pictures make none.
bool GlAffichage::DessineParCopies() {
  const size_t quads = lot_.size() / SOMMETS_PAR_QUAD;
  if (quads > QUADS_COPIES) return false;
  std::array<size_t, QUADS_COPIES> trouvees{};
  bool toutes = true;
  for (size_t k = 0; k < quads; ++k) {
    const QuadTL coins = Coins(&lot_[SOMMETS_PAR_QUAD * k]);
    auto c = std::find_if(copies_.begin(), copies_.end(), [&](const Copie& x) {
      return x.texture == etatLot_.texture && MemesCoins(x.quad, coins);
    });
    if (c == copies_.end()) {
      copies_.push_back(Copie{etatLot_.texture, coins});
      c = copies_.end() - 1;
    } else if (c->image == 0 && c->vue < numeroImage_) {
      FaitCopie(*c);
    }
    c->vue = numeroImage_;
    toutes = toutes && c->image != 0;
    trouvees[k] = size_t(c - copies_.begin());
  }
  if (!toutes) return false;
  for (size_t k = 0; k < quads; ++k) {
    const Copie& c = copies_[trouvees[k]];
    Dessin d = etatLot_;
    d.texture = c.image;
    Applique(d, gl::Variante::Copie, true, true);
    const auto triangles = Triangles(Quad(float(c.x), float(c.y), float(c.x + c.largeur),
                                          float(c.y + c.hauteur), 0xFFFFFFFF, 0, 0, 0, 1, 1));
    glBufferData(GL_ARRAY_BUFFER, sizeof triangles, triangles.data(), GL_STREAM_DRAW);
    glBindVertexArray(vaoTL_);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(SOMMETS_PAR_QUAD));
  }
  return true;
}

// Draws the quad of `c` alone, as the usual path draws it on the screen, into a texture of its
// box: the same pixels' centres shifted by whole pixels, so the same samples. Pixels it discards
// or does not cover stay black with alpha 0. Nothing is made past the memory allowed.
void GlAffichage::FaitCopie(Copie& c) {
  float x1 = c.quad[0].x, y1 = c.quad[0].y, x2 = x1, y2 = y1;
  for (const SommetTL& s : c.quad) {
    x1 = std::min(x1, s.x);
    y1 = std::min(y1, s.y);
    x2 = std::max(x2, s.x);
    y2 = std::max(y2, s.y);
  }
  size_t octets = 0;
  for (const Copie& x : copies_) octets += size_t(x.largeur) * size_t(x.hauteur) * 4;
  const auto info = infos_.find(c.texture);
  const int x = int(std::floor(x1)), y = int(std::floor(y1));
  const int largeur = int(std::ceil(x2)) - x, hauteur = int(std::ceil(y2)) - y;
  if (largeur <= 0 || hauteur <= 0 || info == infos_.end() ||
      octets + size_t(largeur) * size_t(hauteur) * 4 > OCTETS_COPIES) {
    return;
  }
  c.x = x;
  c.y = y;
  c.largeur = largeur;
  c.hauteur = hauteur;
  glGenTextures(1, &c.image);
  glBindTexture(GL_TEXTURE_2D, c.image);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, largeur, hauteur, 0, gl::ORDRE_TEXELS, GL_UNSIGNED_BYTE,
               nullptr);
  if (fboCopies_ == 0) glGenFramebuffers(1, &fboCopies_);
  glBindFramebuffer(GL_FRAMEBUFFER, fboCopies_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.image, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  Dessin d = etatLot_;
  d.blend = false;
  const auto triangles = Triangles(c.quad);
  const Programme& p =
      Applique(d, gl::Variante::TextureCle, BordsSansEffet(triangles.data(), info->second));
  // Turned upside down, the texture's first row is the box's top, as the game counts rows.
  glViewport(-x, -y, largeur_, hauteur_);
  glScissor(0, 0, largeur, hauteur);
  glUniform1i(p.uRetourne, 1);
  glBufferData(GL_ARRAY_BUFFER, sizeof triangles, triangles.data(), GL_STREAM_DRAW);
  glBindVertexArray(vaoTL_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(SOMMETS_PAR_QUAD));
  glUniform1i(p.uRetourne, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
}

void GlAffichage::OublieCopies(uint32_t texture) {
  const auto fin = std::remove_if(copies_.begin(), copies_.end(), [&](const Copie& c) {
    if (c.texture == texture && c.image != 0) glDeleteTextures(1, &c.image);
    return c.texture == texture;
  });
  copies_.erase(fin, copies_.end());
}

void GlAffichage::VieillitCopies() {
  ++numeroImage_;
  const auto fin = std::remove_if(copies_.begin(), copies_.end(), [&](const Copie& c) {
    const bool vieille = c.vue + IMAGES_GARDEES < numeroImage_;
    if (vieille && c.image != 0) glDeleteTextures(1, &c.image);
    return vieille;
  });
  copies_.erase(fin, copies_.end());
}

}  // namespace vash
