#include <algorithm>
#include <array>
#include <cstddef>

#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

namespace {

// Texels converted and sent in one band by Televerse (a quarter of a megabyte).
constexpr int TEXELS_PAR_ENVOI = 65536;

// Effects convert a few hundred thousand texels a frame: by table, to the device's byte order.
const std::array<uint32_t, 65536>& Texels565() {
  static const auto table = [] {
    std::array<uint32_t, 65536> t{};
    for (uint32_t p = 0; p < t.size(); ++p) {
      const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      const uint32_t r8 = r << 3 | r >> 2, g8 = g << 2 | g >> 4, b8 = b << 3 | b >> 2;
      t[p] = (gl::ORDRE_TEXELS == GL_RGBA ? r8 | b8 << 16 : b8 | r8 << 16) | g8 << 8 | 0xFF000000u;
    }
    return t;
  }();
  return table;
}

}  // namespace

void GlAffichage::Televerse(Texture& t) {
  if (!contexte_ || t.largeur <= 0 || t.hauteur <= 0) return;
  if (t.pixels.size() != size_t(t.largeur) * size_t(t.hauteur)) return;  // no pixels to send
  DessineLot();  // the quads waiting to be drawn may show this texture's old pixels
  const bool nouvelle = t.idDevice == 0;
  GLuint id = t.idDevice;
  if (!nouvelle) OublieCopies(id);
  if (nouvelle) {
    LibereInutilisees();
    glGenTextures(1, &id);
    t.idDevice = id;
    auto liste = aLiberer_;
    t.jetonDevice = std::shared_ptr<void>(nullptr, [liste, id](void*) { liste->push_back(id); });
  }
  glBindTexture(GL_TEXTURE_2D, id);
  InfoTexture& info = infos_[id];
  // Effects rewrite their work textures every frame: those keep their storage. Unsized, the
  // texture is stored in the order it comes in.
  if (info.largeur != t.largeur || info.hauteur != t.hauteur) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.largeur, t.hauteur, 0, gl::ORDRE_TEXELS,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  // Software OpenGL samples 8-bit BGRA, its own order, fastest: a fifth quicker than RGBA and
  // far quicker than 16-bit formats (WebGL takes RGBA only). Keyed black texels get alpha 0. The
  // pixels go in bands, so that the buffer they pass through stays small however large the picture.
  const auto& table = Texels565();
  const uint32_t noir = t.cleNoire ? 0 : table[0];
  const int lignes = std::max(1, TEXELS_PAR_ENVOI / t.largeur);
  for (int y0 = 0; y0 < t.hauteur; y0 += lignes) {
    const int n = std::min(lignes, t.hauteur - y0);
    const auto source = t.pixels.begin() + ptrdiff_t(y0) * t.largeur;
    bgra_.resize(size_t(n) * size_t(t.largeur));
    std::transform(source, source + ptrdiff_t(bgra_.size()), bgra_.begin(),
                   [&](uint16_t p) { return p != 0 ? table[p] : noir; });
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, t.largeur, n, gl::ORDRE_TEXELS, GL_UNSIGNED_BYTE,
                    bgra_.data());
  }
  info = TexelsAllumes(t);
}

// A new character's pictures replace the last one's: the textures released since the frame
// began are freed before new ones take their memory, not at the next frame. Those that a
// recorded draw of this frame or of the presented one still shows wait for the next frame, so
// that a screenshot redrawn from those draws never finds their handle reused.
void GlAffichage::LibereInutilisees() {
  std::vector<uint32_t>& liste = *aLiberer_;
  if (liste.empty()) return;
  const auto montree = [this](uint32_t id) {
    const auto dessinee = [id](const Dessin& d) { return d.texture == id; };
    return std::any_of(image_.begin(), image_.end(), dessinee) ||
           std::any_of(presentee_.begin(), presentee_.end(), dessinee);
  };
  const auto gardees = std::stable_partition(liste.begin(), liste.end(), montree);
  Supprime(gardees, liste.end());
}

// Deletes the textures [de, a) of the list of those released, and forgets them.
void GlAffichage::Supprime(std::vector<uint32_t>::iterator de, std::vector<uint32_t>::iterator a) {
  if (de == a) return;
  for (auto i = de; i != a; ++i) {
    infos_.erase(*i);
    OublieCopies(*i);
  }
  glDeleteTextures(GLsizei(a - de), &*de);
  aLiberer_->erase(de, a);
}

void GlAffichage::Libere(Texture& t) {
  t.jetonDevice.reset();  // the handle is freed at the start of the next frame
  t.idDevice = 0;
}

void GlAffichage::CreeEchantillonneurs() {
  // Textures repeat, as the game's scrolling bands need; a quad whose samples never reach past
  // the texture's edges is drawn with clamped edges, the same picture, which software OpenGL
  // draws on its fast path. Copies, read a texel to a pixel, are not filtered: then it copies
  // them row by row.
  using gl::Echantillonneur;
  glGenSamplers(GLsizei(echantillonneurs_.size()), echantillonneurs_.data());
  for (size_t i = 0; i < echantillonneurs_.size(); ++i) {
    const GLuint e = echantillonneurs_[i];
    const GLint bord = Echantillonneur(i) == Echantillonneur::Repete ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filtre = Echantillonneur(i) == Echantillonneur::Texel ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(e, GL_TEXTURE_WRAP_S, bord);
    glSamplerParameteri(e, GL_TEXTURE_WRAP_T, bord);
    glSamplerParameteri(e, GL_TEXTURE_MIN_FILTER, filtre);
    glSamplerParameteri(e, GL_TEXTURE_MAG_FILTER, filtre);
  }
}

}  // namespace vash
