// The procedural effects: tunnel, plasma and the fly-through background.
#pragma once

namespace vash {

struct Jeu;

void InitFx(Jeu& jeu);
float AnglePoint(float x, float y);
void EffetTunnel(Jeu& jeu);
void EffetPlasma(Jeu& jeu);
void EffetFond(Jeu& jeu);

}  // namespace vash
