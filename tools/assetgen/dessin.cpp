/*
 * Computes the distance to a capsule whose radius may vary along its length, and changes pictures
 * in place. Peint turns a distance function into an edge one pixel wide and can record coverage,
 * while Lueur and Vignette change colour alone. Later calls work on the colours that earlier ones
 * left, so their order matters.
 */
#include "dessin.h"

namespace vash::assetgen {

float DSegment(float x, float y, float ax, float ay, float bx, float by, float ra, float rb) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float l2 = dx * dx + dy * dy;
  float h = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0f, 1.0f) : 0;
  return Longueur(px - dx * h, py - dy * h) - (ra + (rb - ra) * h);
}

void Peint(Image& im, int x0, int y0, int x1, int y1, const Distance& d, const Teinte& t,
           bool couvre, float opacite) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, im.largeur - 1), y1 = std::min(y1, im.hauteur - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      // The ramp is centred on the outline: d = 0 gives half paint, d = -0.5 full paint and d =
      // 0.5 none.
      float a = std::clamp(0.5f - d(fx, fy), 0.0f, 1.0f);
      if (a <= 0) continue;
      im.at(x, y) = Melange(im.at(x, y), t(fx, fy), a * opacite);
      if (couvre) im.cov(x, y) = std::max(im.cov(x, y), a);
    }
}

void Lueur(Image& im, float cx, float cy, float rayon, Couleur c, float durete) {
  int x0 = static_cast<int>(cx - rayon), x1 = static_cast<int>(cx + rayon);
  int y0 = static_cast<int>(cy - rayon), y1 = static_cast<int>(cy + rayon);
  for (int y = std::max(y0, 0); y <= std::min(y1, im.hauteur - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, im.largeur - 1); ++x) {
      float d = Longueur(x + 0.5f - cx, y + 0.5f - cy) / rayon;
      if (d >= 1) continue;
      float k = std::pow(1 - d, durete);
      im.at(x, y) = im.at(x, y) + c * k;
    }
}

void Vignette(Image& im, float force) {
  for (int y = 0; y < im.hauteur; ++y)
    for (int x = 0; x < im.largeur; ++x) {
      float u = (x + 0.5f) / im.largeur * 2 - 1, v = (y + 0.5f) / im.hauteur * 2 - 1;
      // At the middle of a side u * u + v * v is about 1, so half of force applies; the corners
      // get nearly the whole of it.
      float k = 1 - force * std::min(1.0f, (u * u + v * v) * 0.5f);
      im.at(x, y) = im.at(x, y) * k;
    }
}

}  // namespace vash::assetgen
