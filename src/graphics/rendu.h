// The drawing size in force, chosen from the setting, OpenGL's renderer and the screen's size
// (free of OpenGL: the device asks it at each set-up).
#pragma once

#include <string_view>

#include "base/reglages.h"

namespace vash {

// The design's own size, which the game lays its screen out in.
constexpr int LARGEUR_DESSIN = 1024;
constexpr int HAUTEUR_DESSIN = 768;

// Whether OpenGL's renderer, as GL_RENDERER names it, draws on the processor: Mesa's llvmpipe
// and softpipe, SwiftShader, Windows' basic render driver, or any that calls itself software.
bool RenduLogiciel(std::string_view moteur);

// Whether the frame is drawn at the design's size and scaled to a screen of largeur x hauteur:
// when asked ("design"), or, left to the game ("auto"), when the renderer is software and the
// screen larger than the design, where every pixel drawn costs the processor.
bool RenduEnDessin(Rendu rendu, std::string_view moteur, int largeur, int hauteur);

}  // namespace vash
