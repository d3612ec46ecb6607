/*
 * Shades each pixel from a signed distance: distance gives a height, the height's slope a normal,
 * and the normal the light blended into the picture.
 */
#include "volume.h"

namespace vash::assetgen {

void RenduVolume(Image& im, const Distance& d, const Teinte& matiere, const Eclairage& e) {
  const float lx = -0.5f, ly = -0.6f, lz = 0.62f;  // light from the upper left, towards the viewer
  for (int y = 0; y < im.hauteur; ++y)
    for (int x = 0; x < im.largeur; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float v = d(fx, fy);
      if (v > 1) continue;
      // The body's height falls off near the edge like a rounded cushion.
      auto hauteur = [&](float dd) {
        float t = std::clamp(-dd / e.epaisseur, 0.0f, 1.0f);
        // Quarter-circle profile: with epaisseur 40, a point 20 inside gives t = 0.5 and height
        // about 34.6.
        return std::sqrt(1 - (1 - t) * (1 - t)) * e.epaisseur;
      };
      float gx = hauteur(d(fx + 1.5f, fy)) - hauteur(d(fx - 1.5f, fy));
      float gy = hauteur(d(fx, fy + 1.5f)) - hauteur(d(fx, fy - 1.5f));
      // The samples lie 3 pixels apart, so dividing gives the slope per pixel.
      float nx = -gx / 3, ny = -gy / 3, nz = 1;
      float n = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= n, ny /= n, nz /= n;
      float diffus = std::max(0.0f, nx * lx + ny * ly + nz * lz);
      float rim = std::pow(1 - nz, 2.0f) * std::max(0.0f, -nx * lx - ny * ly + 0.3f);
      Couleur c = matiere(fx, fy) * (e.ambiance + (1 - e.ambiance) * diffus) + e.rebord * rim;
      // One-pixel soft edge: v of -0.5, 0 and 0.5 gives 1, 0.5 and 0.
      float a = std::clamp(0.5f - v, 0.0f, 1.0f);
      im.at(x, y) = Melange(im.at(x, y), c, a);
      // The maximum keeps coverage already set by earlier bodies.
      im.cov(x, y) = std::max(im.cov(x, y), a);
    }
}

}  // namespace vash::assetgen
