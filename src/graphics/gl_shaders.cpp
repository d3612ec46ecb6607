#include <algorithm>
#include <cctype>
#include <string>

#include "base/plateforme.h"
#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

namespace {

// texel x diffuse + specular; keyed texels (alpha 0) are never drawn, whatever the blending.
constexpr const char* SOURCE_SOMMETS = R"(
layout(location = ENTREE_POSITION) in vec4 aPosition;
layout(location = ENTREE_DIFFUSE) in vec4 aDiffuse;
layout(location = ENTREE_SPECULAIRE) in vec4 aSpeculaire;
layout(location = ENTREE_UV) in vec2 aUv;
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
    gl_Position = p;
  }
  if (uRetourne) gl_Position.y = -gl_Position.y;
#ifdef COULEURS_RGBA
  vDiffuse = aDiffuse.bgra;
  vSpeculaire = aSpeculaire.bgra;
#else
  vDiffuse = aDiffuse;
  vSpeculaire = aSpeculaire;
#endif
  vUv = aUv;
}
)";

// One variant per kind of quad (GlAffichage::Variante). Those without specular (most of the
// screen: the panorama, the bands, the panels and the pointer light) are plain products, which
// software OpenGL runs on its fast 8-bit path: it filters a magnified texture a few levels apart
// from the usual path, which no eye tells, and copies VARIANTE_COPIE row by row. A keyed texture
// takes VARIANTE_PRODUIT_TEXTURE only when shown a texel to a pixel, blended by its alpha
// instead of discarding.
constexpr const char* SOURCE_PIXELS = R"(
in vec4 vDiffuse;
in vec4 vSpeculaire;
in vec2 vUv;
uniform sampler2D uImage;
out vec4 oCouleur;
void main() {
#if VARIANTE == VARIANTE_SANS_TEXTURE
  oCouleur = vec4(clamp(vDiffuse.rgb + vSpeculaire.rgb, 0.0, 1.0), 1.0);
#elif VARIANTE == VARIANTE_PRODUIT_TEXTURE
  oCouleur = texture(uImage, vUv) * vDiffuse;
#elif VARIANTE == VARIANTE_PRODUIT_SANS_TEXTURE
  oCouleur = vDiffuse;
#elif VARIANTE == VARIANTE_COPIE
  oCouleur = texture(uImage, vUv);
#else
  vec4 t = texture(uImage, vUv);
#if VARIANTE == VARIANTE_TEXTURE_CLE
  if (t.a < 0.5) discard;  // keyed black is never drawn, whatever the blending
#endif
  oCouleur = vec4(clamp(t.rgb * vDiffuse.rgb + vSpeculaire.rgb, 0.0, 1.0), 1.0);
#endif
}
)";

using gl::Entree;
using gl::Variante;

// The names the shaders know the variants and the vertex inputs by.
const char* Nom(Variante v) {
  switch (v) {
    case Variante::SansTexture:
      return "VARIANTE_SANS_TEXTURE";
    case Variante::Texture:
      return "VARIANTE_TEXTURE";
    case Variante::TextureCle:
      return "VARIANTE_TEXTURE_CLE";
    case Variante::ProduitTexture:
      return "VARIANTE_PRODUIT_TEXTURE";
    case Variante::ProduitSansTexture:
      return "VARIANTE_PRODUIT_SANS_TEXTURE";
    case Variante::Copie:
      return "VARIANTE_COPIE";
  }
  return "";
}
const char* Nom(Entree e) {
  switch (e) {
    case Entree::Position:
      return "ENTREE_POSITION";
    case Entree::Diffuse:
      return "ENTREE_DIFFUSE";
    case Entree::Speculaire:
      return "ENTREE_SPECULAIRE";
    case Entree::Uv:
      return "ENTREE_UV";
  }
  return "";
}

// The head of every shader: the GLSL version and the names above with their numbers.
std::string Entete() {
  std::string entete = gl::VERSION_GLSL;
  const auto definit = [&](const char* nom, size_t valeur) {
    entete += std::string("#define ") + nom + " " + std::to_string(valeur) + "\n";
  };
  for (size_t v = 0; v < gl::VARIANTES; ++v) definit(Nom(Variante(v)), v);
  for (size_t e = 0; e < gl::ENTREES; ++e) definit(Nom(Entree(e)), e);
  return entete;
}

// What the driver said of a shader or a program it rejected (`lit`: glGetShaderInfoLog or
// glGetProgramInfoLog), first line only: the player's sentence carries it (Panne).
template <class Lit>
std::string Journal(GLuint objet, Lit lit) {
  char journal[1024] = {};
  lit(objet, GLsizei(sizeof journal), nullptr, journal);
  std::string ligne = journal;
  ligne.erase(std::min(ligne.find('\n'), ligne.size()));
  while (!ligne.empty() && std::isspace(static_cast<unsigned char>(ligne.back()))) ligne.pop_back();
  return ligne;
}

// A compiled shader, or 0 with the driver's words in `erreur`.
GLuint Compile(GLenum type, const std::string& source, std::string& erreur) {
  const GLuint s = glCreateShader(type);
  const char* texte = source.c_str();
  glShaderSource(s, 1, &texte, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  erreur = Journal(s, glGetShaderInfoLog);
  glDeleteShader(s);
  return 0;
}

// The program of the two shaders, or 0 with the driver's words in `erreur`.
GLuint Lie(GLuint sommets, GLuint pixels, std::string& erreur) {
  const GLuint p = glCreateProgram();
  glAttachShader(p, sommets);
  glAttachShader(p, pixels);
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) return p;
  erreur = Journal(p, glGetProgramInfoLog);
  glDeleteProgram(p);
  return 0;
}

}  // namespace

// The programs, one per variant of the pixel shader over the one vertex shader.
bool GlAffichage::CreeProgrammes() {
  const std::string entete = Entete();
  // The vertices' colours come as the bytes of D3D colours (B, G, R, A); WebGL reads them in
  // that order, desktop OpenGL turns them around itself.
  const GLuint vs =
      Compile(GL_VERTEX_SHADER,
              entete + (PAGE_WEB ? "#define COULEURS_RGBA\n" : "") + SOURCE_SOMMETS, erreurPanne_);
  if (vs == 0) return false;
  for (size_t v = 0; v < gl::VARIANTES; ++v) {
    const GLuint fs = Compile(
        GL_FRAGMENT_SHADER, entete + "#define VARIANTE " + Nom(Variante(v)) + "\n" + SOURCE_PIXELS,
        erreurPanne_);
    const GLuint id = fs == 0 ? 0 : Lie(vs, fs, erreurPanne_);
    glDeleteShader(fs);
    if (id == 0) {
      glDeleteShader(vs);
      return false;
    }
    Programme& p = programmes_[v];
    p.id = id;
    glUseProgram(p.id);
    p.uEcran = glGetUniformLocation(p.id, "uEcran");
    p.uTransforme = glGetUniformLocation(p.id, "uTransforme");
    p.uVue = glGetUniformLocation(p.id, "uVue");
    p.uProjection = glGetUniformLocation(p.id, "uProjection");
    p.uRetourne = glGetUniformLocation(p.id, "uRetourne");
    glUniform1i(glGetUniformLocation(p.id, "uImage"), GLint(gl::UNITE_IMAGE));
  }
  glDeleteShader(vs);
  return true;
}

}  // namespace vash
