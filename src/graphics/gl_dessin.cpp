#include "graphics/gl_api.h"
#include "graphics/gl_device.h"
#include "graphics/quad.h"
#include "graphics/rendu.h"

namespace vash {

// Software OpenGL's time goes by the pixel: on a large screen, the frame drawn at the design's
// 1024 x 768 into a framebuffer of its own and scaled to the window as one filtered quad costs a
// fraction of the frame drawn at the screen's size. The game then sees the design's screen, and
// every other job of the device (the copies, the perspective quads, the screenshots) draws into
// that framebuffer as it would on the window.
void GlAffichage::ChoisitCible(int l, int h) {
  const auto* moteur = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  bool dessin = RenduEnDessin(rendu_, moteur ? moteur : "", l, h);
  if (dessin && cible_.fbo == 0) {
    // Unsized, the picture is stored in the order the textures come in: software OpenGL keeps
    // its fast 8-bit path only when drawing into BGRA, the window's own order, which a sized
    // RGBA8 buffer would not be.
    glGenTextures(1, &cible_.couleur);
    glBindTexture(GL_TEXTURE_2D, cible_.couleur);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, LARGEUR_DESSIN, HAUTEUR_DESSIN, 0, gl::ORDRE_TEXELS,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &cible_.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cible_.couleur, 0);
    // A driver that cannot draw into it draws on the window, at the screen's size.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) dessin = false;
  }
  if (!dessin && cible_.fbo != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &cible_.fbo);
    glDeleteTextures(1, &cible_.couleur);
    cible_ = {};
  }
}

// The design's frame drawn over the window as one plain textured quad, filtered: software
// OpenGL draws that on its fast 8-bit path (a framebuffer blit takes its slow general one).
void GlAffichage::Presente() {
  if (cible_.fbo == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  // The window's pixels are undefined after each swap: the bars of a fitted picture are
  // cleared every frame.
  if (montre_.l < fenetreL_ || montre_.h < fenetreH_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const Programme& p = programmes_[size_t(gl::Variante::ProduitTexture)];
  glUseProgram(p.id);
  glDisable(GL_BLEND);
  // OpenGL counts rows from the bottom, the window's and the frame's alike: the frame's top row
  // is its texture's last.
  glViewport(montre_.x, fenetreH_ - montre_.y - montre_.h, montre_.l, montre_.h);
  glUniform2f(p.uEcran, float(LARGEUR_DESSIN), float(HAUTEUR_DESSIN));
  glUniform1i(p.uTransforme, 1);
  glBindTexture(GL_TEXTURE_2D, cible_.couleur);
  glBindSampler(gl::UNITE_IMAGE, echantillonneurs_[size_t(gl::Echantillonneur::BordsFixes)]);
  const auto triangles = Triangles(
      Quad(0, 0, float(LARGEUR_DESSIN), float(HAUTEUR_DESSIN), 0xFFFFFFFF, 0, 0, 1, 1, 0));
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof triangles, triangles.data(), GL_STREAM_DRAW);
  glBindVertexArray(vaoTL_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(SOMMETS_PAR_QUAD));
  // Drawn into again, the frame must not stay bound where a draw could read it (WebGL calls
  // that a feedback loop and refuses the draw).
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
}

}  // namespace vash
