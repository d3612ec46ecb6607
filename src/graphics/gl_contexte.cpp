#include <algorithm>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "base/arrondi.h"
#include "base/catalogue.h"
#include "base/plateforme.h"
#include "graphics/gl_api.h"
#include "graphics/gl_device.h"
#include "graphics/quad.h"
#include "graphics/rendu.h"

namespace vash {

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
  // The mode just set paces the frames (Attend).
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
  ChoisitCible(l, h);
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

// Stretched, the game's screen shows over the whole drawable; fitted, over the largest 4:3
// rectangle in its middle. It is drawn there, or at the design's size and scaled there.
void GlAffichage::Dimensionne(int l, int h) {
  fenetreL_ = l;
  fenetreH_ = h;
  montre_.l = l;
  montre_.h = h;
  if (ajuste_ && l > 0 && h > 0) {
    const double echelle = std::min(double(l) / LARGEUR_DESSIN, double(h) / HAUTEUR_DESSIN);
    montre_.l = int(Arrondi(LARGEUR_DESSIN * echelle));
    montre_.h = int(Arrondi(HAUTEUR_DESSIN * echelle));
  }
  montre_.x = (l - montre_.l) / 2;
  montre_.y = (h - montre_.h) / 2;
  if (cible_.fbo != 0) {
    dessinL_ = largeur_ = LARGEUR_DESSIN;
    dessinH_ = hauteur_ = HAUTEUR_DESSIN;
    decX_ = decY_ = 0;
  } else {
    dessinL_ = l;
    dessinH_ = h;
    largeur_ = montre_.l;
    hauteur_ = montre_.h;
    decX_ = montre_.x;
    decY_ = montre_.y;
  }
  etat_.vue[0] = etat_.vue[1] = 0;
  etat_.vue[2] = largeur_;
  etat_.vue[3] = hauteur_;
}

namespace {

#ifdef __EMSCRIPTEN__
// In a page, full screen is the browser's: the page asks for it while the player's click is
// still fresh (browsers grant it nowhere else), and the game's screen keeps its 1024 x 768.
EM_JS(void, PleinEcranDeLaPage, (int plein), {
  if (Module.vashPleinEcran) Module.vashPleinEcran(!!plein);
});
EM_JS(int, PageEnPleinEcran, (), { return document.fullscreenElement ? 1 : 0; });
#else
void PleinEcranDeLaPage(int) {}
int PageEnPleinEcran() {
  return 0;
}
#endif

}  // namespace

bool GlAffichage::PleinEcran() const {
  return PAGE_WEB ? PageEnPleinEcran() != 0 : !fenetre1024_;
}

bool GlAffichage::ChoisitPleinEcran(bool plein) {
  if (PAGE_WEB) {
    PleinEcranDeLaPage(plein ? 1 : 0);
    return false;
  }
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

// The OpenGL version of the current context, as its driver writes it.
std::string VersionCourante() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version ? version : "";
}

// The OpenGL version the system offers when it cannot give 3.3, if any: that of a context of its
// own choosing, made only to be read.
std::string OpenGlOffert(SDL_Window* fenetre) {
  std::string offert;
  SDL_GL_ResetAttributes();
  if (SDL_GLContext c = SDL_GL_CreateContext(fenetre)) {
    SDL_GL_MakeCurrent(fenetre, c);
    offert = VersionCourante();
    SDL_GL_MakeCurrent(fenetre, nullptr);
    SDL_GL_DeleteContext(c);
  }
  return offert;
}

// A WebGL 2 context is OpenGL ES 3.0, all the browser game needs.
bool VersionSuffisante() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return epoxy_gl_version() >= 33;
#endif
}

}  // namespace

std::string GlAffichage::Panne(Langue l) const {
  // SDL's or the driver's own words close the sentence, when they said any.
  const std::string fin = erreurPanne_.empty() ? "." : " (" + erreurPanne_ + ").";
  switch (panne_) {
    case CausePanne::Aucune:
      return {};
    case CausePanne::Shaders:
      return Formate(TraduitUtf8(l, "L'OpenGL de ce système (%s) refuse les shaders du jeu"),
                     {offert_}) +
             fin;
    case CausePanne::Version:
      break;
  }
  if (!offert_.empty())
    return Formate(TraduitUtf8(l,
                               "Ce jeu a besoin d'OpenGL 3.3 ou plus récent, et ce système "
                               "n'offre qu'OpenGL %s."),
                   {offert_});
  return TraduitUtf8(l,
                     "Ce jeu a besoin d'OpenGL 3.3 ou plus récent, et ce système n'offre pas "
                     "d'OpenGL du tout") +
         fin;
}

void GlAffichage::Renonce(CausePanne cause) {
  if (contexte_) SDL_GL_DeleteContext(contexte_);
  contexte_ = nullptr;
  panne_ = cause;
}

bool GlAffichage::CreeContexte() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, PAGE_WEB ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      PAGE_WEB ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth or stencil buffer: the game draws in order, and software OpenGL keeps its fast
  // paths only without them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  contexte_ = SDL_GL_CreateContext(fenetre_);
  if (contexte_) SDL_GL_MakeCurrent(fenetre_, contexte_);
  if (!contexte_ || !VersionSuffisante()) {
    erreurPanne_ = contexte_ ? "" : SDL_GetError();
    Renonce(CausePanne::Version);
    offert_ = OpenGlOffert(fenetre_);
    return false;
  }
  // In the browser, the page's animation frames pace the game; elsewhere the swap waits for
  // the display's refresh where the driver can, and Attend holds the frames to it besides.
  if (!PAGE_WEB) SDL_GL_SetSwapInterval(cadence_ ? 1 : 0);
  if (!CreeProgrammes()) {
    offert_ = VersionCourante();
    Renonce(CausePanne::Shaders);
    return false;
  }
  CreeTampons();
  CreeEchantillonneurs();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  dernierFlip_ = SDL_GetPerformanceCounter();
  return true;
}

}  // namespace vash
