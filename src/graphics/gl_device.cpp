#include "graphics/gl_device.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "base/catalogue.h"
#include "graphics/direct3d.h"

namespace vash {

static_assert(sizeof(SommetTL) == 32 && sizeof(SommetL) == 28, "vertex layout");

namespace {

// Texels converted and sent in one band by Televerse (a quarter of a megabyte).
constexpr int TEXELS_PAR_ENVOI = 65536;

// texel x diffuse + specular; keyed texels (alpha 0) are never drawn, whatever the blending.
constexpr const char* SOURCE_SOMMETS = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpeculaire;
layout(location = 3) in vec2 aUv;
uniform vec2 uEcran;
uniform bool uTransforme;
uniform mat4 uVue;
uniform mat4 uProjection;
uniform bool uRetourne;
out vec4 vDiffuse;
out vec4 vSpeculaire;
out vec2 vUv;
void main() {
  if (uTransforme) {
    gl_Position = vec4(aPosition.x * 2.0 / uEcran.x - 1.0, 1.0 - aPosition.y * 2.0 / uEcran.y,
                       0.0, 1.0);
  } else {
    vec4 p = uProjection * (uVue * vec4(aPosition.xyz, 1.0));
    p.z = 2.0 * p.z - p.w;  // depth 0..w becomes -w..w
    if (uRetourne) p.y = -p.y;
    gl_Position = p;
  }
  vDiffuse = aDiffuse;
  vSpeculaire = aSpeculaire;
  vUv = aUv;
}
)";

// One variant per kind of quad, so that software rasterisers run no branch per pixel:
// 0 untextured, 1 textured, 2 textured with a colour key; without specular (most of the screen:
// the panorama, the bands, the panels and the pointer light) 3 textured a texel to a pixel
// (keyed textures too, blended by their alpha instead of discarding), 4 untextured, 5 textured at
// any scale. Variants 3 and 4 are plain products, which software OpenGL runs on its fast 8-bit
// path; 5 keeps a scaled texture off that path, whose filtering would change the picture.
constexpr const char* SOURCE_PIXELS = R"(
in vec4 vDiffuse;
in vec4 vSpeculaire;
in vec2 vUv;
uniform sampler2D uImage;
out vec4 oCouleur;
void main() {
#if VARIANTE == 0
  oCouleur = vec4(clamp(vDiffuse.rgb + vSpeculaire.rgb, 0.0, 1.0), 1.0);
#elif VARIANTE == 3
  oCouleur = texture(uImage, vUv) * vDiffuse;
#elif VARIANTE == 4
  oCouleur = vDiffuse;
#elif VARIANTE == 5
  oCouleur = vec4(texture(uImage, vUv).rgb * vDiffuse.rgb, 1.0);
#else
  vec4 t = texture(uImage, vUv);
#if VARIANTE == 2
  if (t.a < 0.5) discard;  // keyed black is never drawn, whatever the blending
#endif
  oCouleur = vec4(clamp(t.rgb * vDiffuse.rgb + vSpeculaire.rgb, 0.0, 1.0), 1.0);
#endif
}
)";

GLuint Compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::cerr << "vashmire: shader: " << log << '\n';
  }
  return s;
}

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

}  // namespace

// An added quad adds nothing where its texture is black: it is cut to the box of the texels
// that are not (the pointer's glow lights a small part of its four screens). False when it adds
// nothing at all.
bool GlAffichage::Recadre(Dessin& d) const {
  if (!d.blend || d.src != Melange::One || d.dest != Melange::One) return true;
  const auto i = infos_.find(d.texture);
  if (i == infos_.end()) return true;
  return RecadreAuxTexels(d.tl, i->second);
}

namespace {

// Effects convert a few hundred thousand texels a frame: by table.
const std::array<uint32_t, 65536>& Bgra565() {
  static const auto table = [] {
    std::array<uint32_t, 65536> t{};
    for (uint32_t p = 0; p < t.size(); ++p) {
      const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      t[p] = (b << 3 | b >> 2) | (g << 2 | g >> 4) << 8 | (r << 3 | r >> 2) << 16 | 0xFF000000u;
    }
    return t;
  }();
  return table;
}

bool Perdu(SDL_Window* f) {
  return (SDL_GetWindowFlags(f) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace

GlAffichage::GlAffichage(SDL_Window* fenetre, bool fenetre1024)
    : fenetre_(fenetre),
      fenetre1024_(fenetre1024),
      aLiberer_(std::make_shared<std::vector<uint32_t>>()) {}

GlAffichage::~GlAffichage() {
  if (contexte_) SDL_GL_DeleteContext(contexte_);
}

ModeAffichage GlAffichage::ModeBureau() {
  if (fenetre1024_) return {1024, 768, 32};
  SDL_DisplayMode m{};
  const int ecran = std::max(0, SDL_GetWindowDisplayIndex(fenetre_));
  if (SDL_GetDesktopDisplayMode(ecran, &m) != 0) return {1024, 768, 32};
  return {m.w, m.h, int(SDL_BITSPERPIXEL(m.format))};
}

bool GlAffichage::CreeEcran(int largeur, int hauteur, int, bool) {
  if (!fenetre_) return false;
  if (fenetre1024_) {
    SDL_SetWindowFullscreen(fenetre_, 0);
    SDL_SetWindowSize(fenetre_, 1024, 768);
  } else {
    const ModeAffichage bureau = ModeBureau();
    // Without a window manager nobody answers the full-screen request: the window is also
    // placed over the whole display by hand.
    SDL_Rect ecran{};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(fenetre_)), &ecran);
    SDL_SetWindowPosition(fenetre_, ecran.x, ecran.y);
    SDL_SetWindowSize(fenetre_, largeur, hauteur);
    if (largeur == bureau.largeur && hauteur == bureau.hauteur) {
      if (SDL_SetWindowFullscreen(fenetre_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    } else {
      SDL_DisplayMode voulu{0, largeur, hauteur, 0, nullptr}, mode{};
      const int ecran = std::max(0, SDL_GetWindowDisplayIndex(fenetre_));
      if (!SDL_GetClosestDisplayMode(ecran, &voulu, &mode)) return false;
      if (mode.w < largeur || mode.h < hauteur) return false;
      SDL_SetWindowSize(fenetre_, mode.w, mode.h);
      if (SDL_SetWindowDisplayMode(fenetre_, &mode) != 0) return false;
      if (SDL_SetWindowFullscreen(fenetre_, SDL_WINDOW_FULLSCREEN) != 0) return false;
    }
  }
  if (!contexte_ && !CreeContexte()) return false;
  // The mode just set paces the frames when there is no vsync.
  SDL_DisplayMode m{};
  if (SDL_GetWindowDisplayMode(fenetre_, &m) == 0 && m.refresh_rate > 0) {
    periode_ = 1.0 / m.refresh_rate;
  }
  // The window manager may take a moment to give the window its new size.
  int l = 0, h = 0;
  for (int i = 0; i < 50; ++i) {
    SDL_PumpEvents();
    int wl = 0, wh = 0;
    SDL_GetWindowSize(fenetre_, &wl, &wh);
    if (fenetre1024_ ? (wl == 1024 && wh == 768) : (wl >= largeur && wh >= hauteur)) break;
    SDL_Delay(20);
  }
  SDL_GL_GetDrawableSize(fenetre_, &l, &h);
  Dimensionne(l, h);
  // A new size leaves the window's pixels undefined: the label is drawn again over them.
  if (!etiquette_.pixels.empty()) DessineEtiquette();
  return largeur_ > 0 && hauteur_ > 0;
}

void GlAffichage::MontreEtiquette(Texture etiquette, int x, int y) {
  if (!fenetre_ || (!contexte_ && !CreeContexte())) return;
  etiquette_ = std::move(etiquette);
  etiquetteX_ = x;
  etiquetteY_ = y;
  int l = 0, h = 0;
  SDL_GL_GetDrawableSize(fenetre_, &l, &h);
  Dimensionne(l, h);
  DessineEtiquette();
}

// A frame of its own, drawn in a state the game never sees.
void GlAffichage::DessineEtiquette() {
  const Dessin avant = etat_;
  etat_ = Dessin{};
  etat_.vue[2] = largeur_;
  etat_.vue[3] = hauteur_;
  Televerse(etiquette_);
  image_.clear();
  Clear();
  SetTexture(&etiquette_);
  const float x = float(etiquetteX_), y = float(etiquetteY_);
  DrawPrimitive(Quad(x, y, x + float(etiquette_.largeur), y + float(etiquette_.hauteur), 0xFFFFFFFF,
                     0, 0, 0, 1, 1));
  SetTexture(nullptr);
  Flip();
  etat_ = avant;
}

// Stretched, the game's screen is the whole drawable; fitted, the largest 4:3 rectangle in its
// middle.
void GlAffichage::Dimensionne(int l, int h) {
  dessinL_ = l;
  dessinH_ = h;
  largeur_ = l;
  hauteur_ = h;
  if (ajuste_ && l > 0 && h > 0) {
    const double echelle = std::min(double(l) / 1024.0, double(h) / 768.0);
    largeur_ = int(std::nearbyint(1024.0 * echelle));
    hauteur_ = int(std::nearbyint(768.0 * echelle));
  }
  decX_ = (l - largeur_) / 2;
  decY_ = (h - hauteur_) / 2;
  etat_.vue[0] = etat_.vue[1] = 0;
  etat_.vue[2] = largeur_;
  etat_.vue[3] = hauteur_;
}

bool GlAffichage::ChoisitPleinEcran(bool plein) {
  if (!fenetre_) return false;
  fenetre1024_ = !plein;
  if (!plein) {
    SDL_SetWindowFullscreen(fenetre_, 0);
    SDL_SetWindowBordered(fenetre_, SDL_TRUE);
    SDL_SetWindowSize(fenetre_, 1024, 768);
    SDL_SetWindowPosition(fenetre_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  return true;
}

namespace {

// What the system offers when it cannot give OpenGL 3.3: the version of a context of its own
// choosing, made only to be read.
// The OpenGL version the system offers instead, if any.
std::string OpenGlOffert(SDL_Window* fenetre) {
  std::string offert;
  SDL_GL_ResetAttributes();
  if (SDL_GLContext c = SDL_GL_CreateContext(fenetre)) {
    SDL_GL_MakeCurrent(fenetre, c);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version) offert = version;
    SDL_GL_MakeCurrent(fenetre, nullptr);
    SDL_GL_DeleteContext(c);
  }
  return offert;
}

}  // namespace

std::string GlAffichage::Panne(Langue l) const {
  if (!panne_) return {};
  if (!offert_.empty())
    return Formate(TraduitUtf8(l,
                               "Ce jeu a besoin d'OpenGL 3.3 ou plus récent, et ce système "
                               "n'offre qu'OpenGL %s."),
                   {offert_});
  const std::string texte =
      TraduitUtf8(l,
                  "Ce jeu a besoin d'OpenGL 3.3 ou plus récent, et ce système n'offre pas "
                  "d'OpenGL du tout");
  return texte + (erreurPanne_.empty() ? "." : " (" + erreurPanne_ + ").");
}

bool GlAffichage::CreeContexte() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth or stencil buffer: the game draws in order, and software OpenGL keeps its fast
  // paths only without them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  contexte_ = SDL_GL_CreateContext(fenetre_);
  if (contexte_) SDL_GL_MakeCurrent(fenetre_, contexte_);
  if (!contexte_ || epoxy_gl_version() < 33) {
    const std::string erreur = contexte_ ? "" : SDL_GetError();
    if (contexte_) SDL_GL_DeleteContext(contexte_);
    contexte_ = nullptr;
    panne_ = true;
    offert_ = OpenGlOffert(fenetre_);
    erreurPanne_ = erreur;
    return false;
  }
  vsync_ = cadence_ && SDL_GL_SetSwapInterval(1) == 0;
  if (!cadence_) SDL_GL_SetSwapInterval(0);

  const GLuint vs = Compile(GL_VERTEX_SHADER, SOURCE_SOMMETS);
  for (size_t v = 0; v < programmes_.size(); ++v) {
    const std::string source =
        "#version 330 core\n#define VARIANTE " + std::to_string(v) + "\n" + SOURCE_PIXELS;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, source.c_str());
    Programme& p = programmes_[v];
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glUseProgram(p.id);
    p.uEcran = glGetUniformLocation(p.id, "uEcran");
    p.uTransforme = glGetUniformLocation(p.id, "uTransforme");
    p.uVue = glGetUniformLocation(p.id, "uVue");
    p.uProjection = glGetUniformLocation(p.id, "uProjection");
    p.uRetourne = glGetUniformLocation(p.id, "uRetourne");
    glUniform1i(glGetUniformLocation(p.id, "uImage"), 0);
  }
  glDeleteShader(vs);

  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(QuadTL), nullptr, GL_STREAM_DRAW);
  // OpenGL takes an offset into the bound buffer as a pointer.
  auto decalage = [](size_t octets) {
    return reinterpret_cast<void*>(octets);  // NOLINT(performance-no-int-to-ptr)
  };
  auto attributs = [&](GLsizei pas, GLint composantes, size_t diffuse, size_t speculaire,
                       size_t uv) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, composantes, GL_FLOAT, GL_FALSE, pas, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, pas, decalage(diffuse));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, pas, decalage(speculaire));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, pas, decalage(uv));
  };
  glGenVertexArrays(1, &vaoTL_);
  glBindVertexArray(vaoTL_);
  attributs(sizeof(SommetTL), 4, offsetof(SommetTL, diffuse), offsetof(SommetTL, specular),
            offsetof(SommetTL, tu));
  glGenVertexArrays(1, &vaoL_);
  glBindVertexArray(vaoL_);
  attributs(sizeof(SommetL), 3, offsetof(SommetL, diffuse), offsetof(SommetL, specular),
            offsetof(SommetL, tu));

  // Textures repeat, as the game's scrolling bands need; a quad whose samples never reach past
  // the texture's edges is drawn with clamped edges, the same picture, which software OpenGL
  // draws on its fast path.
  glGenSamplers(GLsizei(echantillonneurs_.size()), echantillonneurs_.data());
  for (size_t i = 0; i < echantillonneurs_.size(); ++i) {
    const GLuint e = echantillonneurs_[i];
    const GLint bord = i == 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(e, GL_TEXTURE_WRAP_S, bord);
    glSamplerParameteri(e, GL_TEXTURE_WRAP_T, bord);
    glSamplerParameteri(e, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(e, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  dernierFlip_ = SDL_GetPerformanceCounter();
  return true;
}

bool GlAffichage::BeginScene() {
  // Like lost surfaces, a hidden or minimised display stays lost until it has been restored,
  // so that the frame loop restarts the music.
  if (cadence_ && Perdu(fenetre_)) perdu_ = true;
  if (!contexte_ || perdu_) return false;
  if (!etiquette_.pixels.empty()) {
    Libere(etiquette_);
    etiquette_ = Texture{};
  }
  Supprime(aLiberer_->begin(), aLiberer_->end());
  image_.clear();
  return true;
}

void GlAffichage::Clear() {
  Vide();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

bool GlAffichage::Flip() {
  if (!contexte_) return false;
  Vide();
  SDL_GL_SwapWindow(fenetre_);
  presentee_.swap(image_);
  image_.clear();
  if (cadence_) Attend();
  return true;
}

// Without vsync the frames are held to the display's refresh so that no core spins.
void GlAffichage::Attend() {
  const double frequence = double(SDL_GetPerformanceFrequency());
  const uint64_t cible = dernierFlip_ + uint64_t((periode_ - 0.0005) * frequence);
  uint64_t maintenant = SDL_GetPerformanceCounter();
  if (maintenant < cible) {
    SDL_Delay(Uint32(double(cible - maintenant) * 1000.0 / frequence));
    maintenant = SDL_GetPerformanceCounter();
  }
  dernierFlip_ = maintenant;
}

bool GlAffichage::Restore() {
  if (!contexte_ || Perdu(fenetre_)) return false;
  perdu_ = false;
  return true;
}

void GlAffichage::Televerse(Texture& t) {
  if (!contexte_ || t.largeur <= 0 || t.hauteur <= 0) return;
  if (t.pixels.size() != size_t(t.largeur) * size_t(t.hauteur)) return;  // no pixels to send
  Vide();  // the quads waiting to be drawn may show this texture's old pixels
  const bool nouvelle = t.idDevice == 0;
  GLuint id = t.idDevice;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.largeur, t.hauteur, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  // Software OpenGL samples 8-bit BGRA, its own order, fastest: a fifth quicker than RGBA and
  // far quicker than 16-bit formats. Keyed black texels get alpha 0. The pixels go in bands, so
  // that the buffer they pass through stays small however large the picture.
  const auto& table = Bgra565();
  const uint32_t noir = t.cleNoire ? 0 : table[0];
  const int lignes = std::max(1, TEXELS_PAR_ENVOI / t.largeur);
  for (int y0 = 0; y0 < t.hauteur; y0 += lignes) {
    const int n = std::min(lignes, t.hauteur - y0);
    const auto source = t.pixels.begin() + ptrdiff_t(y0) * t.largeur;
    bgra_.resize(size_t(n) * size_t(t.largeur));
    std::transform(source, source + ptrdiff_t(bgra_.size()), bgra_.begin(),
                   [&](uint16_t p) { return p != 0 ? table[p] : noir; });
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, t.largeur, n, GL_BGRA, GL_UNSIGNED_BYTE, bgra_.data());
  }
  info = Eclaire(t);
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
  for (auto i = de; i != a; ++i) infos_.erase(*i);
  glDeleteTextures(GLsizei(a - de), &*de);
  aLiberer_->erase(de, a);
}

void GlAffichage::Libere(Texture& t) {
  t.jetonDevice.reset();  // the handle is freed at the start of the next frame
  t.idDevice = 0;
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
  Dessine(etat_);
}

void GlAffichage::DrawPrimitive(const QuadL& q) {
  if (!contexte_) return;
  etat_.transforme = false;
  etat_.l = q;
  image_.push_back(etat_);
  Dessine(etat_);
}

bool GlAffichage::MemeEtat(const Dessin& a, const Dessin& b) {
  return a.transforme && b.transforme && a.texture == b.texture && a.blend == b.blend &&
         (!a.blend || (a.src == b.src && a.dest == b.dest)) &&
         std::equal(std::begin(a.vue), std::end(a.vue), std::begin(b.vue));
}

// Quads of the same state are gathered and drawn as one list of triangles: the text alone is
// a few hundred quads a frame.
void GlAffichage::Dessine(const Dessin& d) {
  if (!lot_.empty() && !MemeEtat(etatLot_, d)) Vide();
  if (!d.transforme) {
    DessineEnRelief(d);
    return;
  }
  if (lot_.empty()) etatLot_ = d;
  for (int i : {0, 1, 2, 2, 1, 3}) lot_.push_back(d.tl[size_t(i)]);
}

// A quad in perspective is drawn into a framebuffer that has a depth buffer, and copied back
// into its viewport: with one, software OpenGL clips such quads to the screen's edges; without,
// it draws them whole and clipped by pixel, and the floor's horizon, where the texture repeats
// two hundred times, comes out otherwise. The screen itself has no depth buffer, for its fast
// path.
void GlAffichage::DessineEnRelief(const Dessin& d) {
  if (relief_.largeur != dessinL_ || relief_.hauteur != dessinH_) CreeRelief();
  const Programme& p = Applique(d);
  // The framebuffer holds its rows the other way up from the window's; drawn upside down into
  // it, the quad is rasterised exactly as on the window.
  GLint b[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, b);
  const GLint y = dessinH_ - b[1] - b[3];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, relief_.fbo);
  glScissor(b[0], y, b[2], b[3]);
  glBlitFramebuffer(b[0], b[1], b[0] + b[2], b[1] + b[3], b[0], y + b[3], b[0] + b[2], y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, relief_.fbo);
  glViewport(b[0], y, b[2], b[3]);
  glUniform1i(p.uRetourne, 1);
  glBufferData(GL_ARRAY_BUFFER, sizeof(QuadL), d.l.data(), GL_STREAM_DRAW);
  glBindVertexArray(vaoL_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glUniform1i(p.uRetourne, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, relief_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glScissor(b[0], b[1], b[2], b[3]);
  glBlitFramebuffer(b[0], y, b[0] + b[2], y + b[3], b[0], b[1] + b[3], b[0] + b[2], b[1],
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlAffichage::CreeRelief() {
  if (relief_.fbo == 0) {
    glGenFramebuffers(1, &relief_.fbo);
    glGenRenderbuffers(2, relief_.tampons.data());
  }
  relief_.largeur = dessinL_;
  relief_.hauteur = dessinH_;
  glBindRenderbuffer(GL_RENDERBUFFER, relief_.tampons[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, dessinL_, dessinH_);
  glBindRenderbuffer(GL_RENDERBUFFER, relief_.tampons[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, dessinL_, dessinH_);
  glBindFramebuffer(GL_FRAMEBUFFER, relief_.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            relief_.tampons[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            relief_.tampons[1]);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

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

// Whether `f` holds for every quad of a list of triangles (six vertices each).
template <class F>
bool ChaqueQuad(const std::vector<SommetTL>& lot, F f) {
  for (size_t k = 0; k + 6 <= lot.size(); k += 6) {
    if (!f(&lot[k])) return false;
  }
  return true;
}

}  // namespace

void GlAffichage::Vide() {
  if (lot_.empty()) return;
  // Without specular and with opaque colours, a quad is a plain product (alpha stays 1).
  const bool produit = std::all_of(lot_.begin(), lot_.end(), [](const SommetTL& s) {
    return Noir(s.specular) && (s.diffuse >> 24) == 255;
  });
  const auto info = infos_.find(etatLot_.texture);
  const bool texture = info != infos_.end();
  int variante = -1;
  if (produit && etatLot_.texture == 0) variante = 4;
  bool cleParAlpha = false;
  if (produit && texture && !etatLot_.cle) {
    const bool fidele =
        ChaqueQuad(lot_, [&](const SommetTL* q) { return Fidele(q, info->second); });
    variante = fidele ? 3 : 5;
  } else if (produit && texture && Facteurs(etatLot_, true) &&
             ChaqueQuad(lot_, [&](const SommetTL* q) { return TexelParPixel(q, info->second); })) {
    variante = 3;
    cleParAlpha = true;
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

const GlAffichage::Programme& GlAffichage::Applique(const Dessin& d, int variante, bool bordsFixes,
                                                    bool cleParAlpha) {
  if (variante < 0) variante = d.texture == 0 ? 0 : d.cle ? 2 : 1;
  const Programme& p = programmes_[size_t(variante)];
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
    glBindSampler(0, echantillonneurs_[bordsFixes ? 1 : 0]);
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

bool GlAffichage::Capture(const std::string& cheminPng) {
  if (!contexte_ || dessinL_ <= 0 || presentee_.empty()) return false;
  // The presented buffer is gone: the frame is drawn once more from its recorded draws.
  Clear();
  for (const Dessin& d : presentee_) Dessine(d);
  Vide();
  glFinish();
  // The whole window, bars included.
  const int l = dessinL_, h = dessinH_;
  std::vector<unsigned char> pixels(size_t(l) * size_t(h) * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, l, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const size_t ligne = size_t(l) * 4;
  std::vector<unsigned char> retourne(pixels.size());
  for (int y = 0; y < h; ++y) {
    std::memcpy(&retourne[size_t(y) * ligne], &pixels[size_t(h - 1 - y) * ligne], ligne);
  }
  return stbi_write_png(cheminPng.c_str(), l, h, 4, retourne.data(), int(ligne)) != 0;
}

}  // namespace vash
