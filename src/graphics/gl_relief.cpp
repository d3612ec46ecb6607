#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

// A quad in perspective is drawn into a framebuffer that has a depth buffer, and copied back
// into its viewport: with one, software OpenGL clips such quads to the screen's edges; without,
// it draws them whole and clipped by pixel, and the floor's horizon, where the texture repeats
// two hundred times, comes out otherwise. The screen itself has no depth buffer, for its fast
// path.
void GlAffichage::DessineEnRelief(const Dessin& d) {
  if (relief_.largeur != dessinL_ || relief_.hauteur != dessinH_) CreeRelief();
  const Programme& p = Applique(d);
  // The framebuffer holds its rows the other way up from the window's; drawn upside down into
  // it, the quad is rasterised exactly as on the window (and the design's frame, a framebuffer
  // too, gets it back the right way up all the same).
  GLint b[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, b);
  const GLint y = dessinH_ - b[1] - b[3];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, cible_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, relief_.fbo);
  glScissor(b[0], y, b[2], b[3]);
  glBlitFramebuffer(b[0], b[1], b[0] + b[2], b[1] + b[3], b[0], y + b[3], b[0] + b[2], y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, relief_.fbo);
  glViewport(b[0], y, b[2], b[3]);
  glUniform1i(p.uRetourne, 1);
  glBufferData(GL_ARRAY_BUFFER, sizeof(QuadL), d.l.data(), GL_STREAM_DRAW);
  glBindVertexArray(vaoL_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(d.l.size()));
  glUniform1i(p.uRetourne, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, relief_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cible_.fbo);
  glScissor(b[0], b[1], b[2], b[3]);
  glBlitFramebuffer(b[0], y, b[0] + b[2], y + b[3], b[0], b[1] + b[3], b[0] + b[2], b[1],
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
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
  glBindFramebuffer(GL_FRAMEBUFFER, cible_.fbo);
}

}  // namespace vash
