#include "graphics/gl_api.h"
#include "graphics/gl_device.h"
#include "graphics/rendu.h"

namespace vash {

// Software OpenGL's time goes by the pixel: on a large screen, the frame drawn at the design's
// 1024 x 768 into a framebuffer of its own and scaled to the window in one filtered copy costs a
// fraction of the frame drawn at the screen's size. The game then sees the design's screen, and
// every other job of the device (the copies, the perspective quads, the screenshots) draws into
// that framebuffer as it would on the window.
void GlAffichage::ChoisitCible(int l, int h) {
  const auto* moteur = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  bool dessin = RenduEnDessin(rendu_, moteur ? moteur : "", l, h);
  if (dessin && cible_.fbo == 0) {
    glGenFramebuffers(1, &cible_.fbo);
    glGenRenderbuffers(1, &cible_.couleur);
    glBindRenderbuffer(GL_RENDERBUFFER, cible_.couleur);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, LARGEUR_DESSIN, HAUTEUR_DESSIN);
    glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              cible_.couleur);
    // A driver that cannot draw into it draws on the window, at the screen's size.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) dessin = false;
  }
  if (!dessin && cible_.fbo != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &cible_.fbo);
    glDeleteRenderbuffers(1, &cible_.couleur);
    cible_ = {};
  }
}

void GlAffichage::Presente() {
  if (cible_.fbo == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, cible_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  // The window's pixels are undefined after each swap: the bars of a fitted picture are
  // cleared every frame.
  if (montre_.l < fenetreL_ || montre_.h < fenetreH_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // OpenGL counts rows from the bottom, the window's and the frame's alike.
  const int bas = fenetreH_ - montre_.y - montre_.h;
  glBlitFramebuffer(0, 0, LARGEUR_DESSIN, HAUTEUR_DESSIN, montre_.x, bas, montre_.x + montre_.l,
                    bas + montre_.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
}

}  // namespace vash
