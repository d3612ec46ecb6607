// data2/s010: the font, a 16 x 16 grid of Windows-1252 glyphs (code c in row c / 16, column
// c % 16), white on black. The game draws the cells 6 x 20 at grey 0.5, added: the glyphs fill
// their cells in width and the cells are not much larger than on screen, so thin strokes
// survive the filtering.
#include <stb_truetype.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/cp1252.h"
#include "generateurs.h"
#include "image.h"

namespace vash::assetgen {

namespace {

constexpr int CASE_L = 12, CASE_H = 32;

// The character drawn in a code's cell: none for the control codes and the unused codes.
int Unicode(int code) {
  if (code < 32 || code == 127) return 0;
  const uint32_t u = PointDeCodeCp1252(static_cast<unsigned char>(code));
  return u == 0xFFFD ? 0 : static_cast<int>(u);
}

void Police(const Contexte& c) {
  std::ifstream f(c.police, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(f)),
                                 std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
    throw std::runtime_error("cannot read the font " + c.police);
  int ascent, descent, gap, avance, lsb;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  stbtt_GetCodepointHMetrics(&info, 'M', &avance, &lsb);
  // Width: one advance fills the cell; height: ascent to descent fill it but for a margin.
  const float sx = (CASE_L + 0.5f) / avance, sy = (CASE_H - 3.0f) / (ascent - descent);
  Image im(16 * CASE_L, 16 * CASE_H);
  for (int code = 0; code < 256; ++code) {
    int u = Unicode(code);
    if (!u || !stbtt_FindGlyphIndex(&info, u)) continue;
    int l, h, ox, oy;
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&info, sx, sy, u, &l, &h, &ox, &oy);
    const int bx = (code % 16) * CASE_L, by = (code / 16) * CASE_H + 1;
    const int base = static_cast<int>(std::lround(ascent * sy));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) {
        int px = bx + x + static_cast<int>(std::floor(lsb * 0)) + ox, py = by + base + oy + y;
        if (px < bx || px >= bx + CASE_L || py < by - 1 || py >= by - 1 + CASE_H) continue;
        float v = bitmap[y * l + x] / 255.0f;
        Couleur& p = im.at(px, py);
        p = Gris(std::max(p.r, std::min(1.0f, v * 1.3f)));
      }
    stbtt_FreeBitmap(bitmap, nullptr);
  }
  EcritBmp8(im, (c.jeu / "data2" / "s010.bmp").string(), false);
}

}  // namespace

void AjoutePolice(Taches& t, const Contexte& c) {
  t.Ajoute([&c] { Police(c); });
}

}  // namespace vash::assetgen
