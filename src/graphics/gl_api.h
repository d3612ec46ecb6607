// The OpenGL the device is written against: OpenGL 3.3 core through libepoxy on the desktop,
// OpenGL ES 3.0 (WebGL 2) in the browser. What differs between the two is named here.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace vash::gl {

#ifdef __EMSCRIPTEN__
// WebGL takes texels and vertex colours in RGBA order only: the shaders turn the vertices'
// BGRA bytes around, and the texels are converted to RGBA on their way up.
constexpr const char* VERSION_GLSL = "#version 300 es\nprecision highp float;\n";
constexpr GLenum ORDRE_TEXELS = GL_RGBA;
constexpr GLint COMPOSANTES_COULEUR = 4;
#else
// Software OpenGL samples 8-bit BGRA, its own order, fastest.
constexpr const char* VERSION_GLSL = "#version 330 core\n";
constexpr GLenum ORDRE_TEXELS = GL_BGRA;
constexpr GLint COMPOSANTES_COULEUR = GL_BGRA;
#endif

}  // namespace vash::gl
