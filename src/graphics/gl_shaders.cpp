#include <iostream>
#include <string>

#include "graphics/gl_api.h"
#include "graphics/gl_device.h"

namespace vash {

namespace {

// texel x diffuse + specular; keyed texels (alpha 0) are never drawn, whatever the blending.
constexpr const char* SOURCE_SOMMETS = R"(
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

// One variant per kind of quad, so that software rasterisers run no branch per pixel:
// 0 untextured, 1 textured, 2 textured with a colour key; without specular (most of the screen:
// the panorama, the bands, the panels and the pointer light) 3 textured (keyed textures only
// when shown a texel to a pixel, blended by their alpha instead of discarding), 4 untextured;
// 5 a keyed picture's copy at the screen's scale, its texels alone. Variants 3 to 5 are plain
// products, which software OpenGL runs on its fast 8-bit path: it filters a magnified texture a
// few levels apart from the usual path, which no eye tells, and copies 5 row by row.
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
  oCouleur = texture(uImage, vUv);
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

}  // namespace

// The programs, one per variant of the pixel shader over the one vertex shader; false when
// one does not link.
bool GlAffichage::CreeProgrammes() {
  // The vertices' colours come as the bytes of D3D colours (B, G, R, A); WebGL reads them in
  // that order, desktop OpenGL turns them around itself.
  const std::string sommets =
      std::string(gl::VERSION_GLSL) + (gl::WEBGL ? "#define COULEURS_RGBA\n" : "") + SOURCE_SOMMETS;
  const GLuint vs = Compile(GL_VERTEX_SHADER, sommets.c_str());
  for (size_t v = 0; v < programmes_.size(); ++v) {
    const std::string source = std::string(gl::VERSION_GLSL) + "#define VARIANTE " +
                               std::to_string(v) + "\n" + SOURCE_PIXELS;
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
  return true;
}

}  // namespace vash
