// The display device on SDL2 and OpenGL 3.3 core (through libepoxy). Its jobs, one file each:
// gl_contexte (window modes, context, loading label, failure sentence), gl_shaders, gl_cadence
// (frames and their pacing), gl_textures (upload, late frees, samplers), gl_lots (batching and
// the program of a batch), gl_copies (magnified keyed pictures kept at the screen's scale),
// gl_relief (perspective quads), gl_dessin (the design's frame scaled to the window), gl_capture
// (screenshots), gl_device (the draw state); the geometry free of OpenGL is geometrie_quads, the
// choice of the drawing size rendu.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/affichage.h"
#include "graphics/geometrie_quads.h"

namespace vash {

namespace gl {

// The pixel shader's variants, a program each: one per kind of quad, so that software
// rasterisers run no branch per pixel (gl_shaders). The last three are plain products.
enum class Variante : uint8_t {
  SansTexture,         // diffuse + specular
  Texture,             // texel x diffuse + specular
  TextureCle,          // the same, keyed texels discarded
  ProduitTexture,      // texel x diffuse (a keyed texture only when shown a texel to a pixel)
  ProduitSansTexture,  // diffuse
  Copie,               // a keyed picture's copy at the screen's scale: its texels alone
};
constexpr size_t VARIANTES = size_t(Variante::Copie) + 1;

// What the vertex shader reads, where the vertex arrays put it.
enum class Entree : uint8_t { Position, Diffuse, Speculaire, Uv };
constexpr size_t ENTREES = size_t(Entree::Uv) + 1;

// How textures are sampled: repeating, with clamped edges, clamped and unfiltered (gl_textures).
enum class Echantillonneur : uint8_t { Repete, BordsFixes, Texel };
constexpr size_t ECHANTILLONNEURS = size_t(Echantillonneur::Texel) + 1;

// The one texture unit, the shaders' uImage.
constexpr unsigned UNITE_IMAGE = 0;

}  // namespace gl

class GlAffichage : public Affichage {
 public:
  // `fenetre`: the game window (created with SDL_WINDOW_OPENGL); `fenetre1024`: a 1024 x 768
  // window instead of the whole screen.
  GlAffichage(SDL_Window* fenetre, bool fenetre1024);
  ~GlAffichage() override;
  GlAffichage(const GlAffichage&) = delete;
  GlAffichage& operator=(const GlAffichage&) = delete;

  // Frames are presented as fast as they come (the control mode drives time itself).
  void SansCadence() { cadence_ = false; }
  // The 1024 x 768 design keeps its 4:3 shape, as large as fits, with black bars around.
  void Ajuste(bool ajuste) override { ajuste_ = ajuste; }

  ModeAffichage ModeBureau() override;
  bool CreeEcran(int largeur, int hauteur, int profondeur, bool changeMode) override;
  int Largeur() const override { return largeur_; }
  int Hauteur() const override { return hauteur_; }

  bool BeginScene() override;
  void Clear() override;
  void EndScene() override {}
  bool Flip() override;
  bool Restore() override;

  void Televerse(Texture& t) override;
  void Libere(Texture& t) override;

  void SetRenderState(EtatRendu etat, uint32_t valeur) override;
  void SetTexture(const Texture* t) override;
  void SetViewport(int x, int y, int largeur, int hauteur) override;
  void SetTransform(Transformation quoi, const Matrice& m) override;
  void DrawPrimitive(const QuadTL& q) override;
  void DrawPrimitive(const QuadL& q) override;

  bool Capture(const std::string& cheminPng) override;
  std::string Panne(Langue l) const override;

  // Shows `etiquette` alone on a black window at (x, y) until the game's first frame, drawn
  // again when the set-up resizes the window. Opens the context early when needed; without
  // one nothing shows.
  void MontreEtiquette(Texture etiquette, int x, int y);

  bool ChoisitPleinEcran(bool plein) override;
  bool PleinEcran() const override;
  void ChoisitRendu(Rendu rendu) override { rendu_ = rendu; }
  bool RenduDessin() const override { return cible_.fbo != 0; }
  int DecalageX() const override { return montre_.x; }
  int DecalageY() const override { return montre_.y; }
  double EchelleX() const override { return montre_.l > 0 ? double(largeur_) / montre_.l : 1; }
  double EchelleY() const override { return montre_.h > 0 ? double(hauteur_) / montre_.h : 1; }

  // One draw of the frame with the state it was made in (kept to redraw the frame for a
  // screenshot, since a presented back buffer cannot be read back).
  struct Dessin {
    bool transforme = true;  // QuadTL, else QuadL
    QuadTL tl{};
    QuadL l{};
    uint32_t texture = 0;
    bool cle = false;  // the texture's black is keyed
    bool blend = false;
    Melange src = Melange::One, dest = Melange::One;
    int vue[4] = {0, 0, 0, 0};
    Matrice matVue, matProjection;
  };

 private:
  // Why the screen could not be set up: no OpenGL 3.3 context, or its driver rejected the
  // shaders.
  enum class CausePanne : uint8_t { Aucune, Version, Shaders };
  bool CreeContexte();
  void DessineEtiquette();
  // Lays the game's screen out in a drawable of l x h (the window's), drawn at the drawing size
  // in force.
  void Dimensionne(int l, int h);
  // The drawing size for a drawable of l x h, with the design's frame made or given back
  // (gl_dessin).
  void ChoisitCible(int l, int h);
  // The design's frame scaled to the window, bars cleared; nothing when the frame was drawn on
  // the window (gl_dessin).
  void Presente();
  void AjouteAuLot(const Dessin& d);
  void DessineEnRelief(const Dessin& d);
  void CreeRelief();
  void DessineLot();
  // A magnified keyed quad shown again frame after frame is drawn once at the screen's scale
  // into a picture of its own, then copied a texel to a pixel (gl_copies).
  struct Copie {
    uint32_t texture = 0;  // the quad's texture
    QuadTL quad{};
    unsigned image = 0;                          // the copy; 0 while the quad was seen once
    int x = 0, y = 0, largeur = 0, hauteur = 0;  // its box on the game's screen
    uint64_t vue = 0;                            // the last frame that showed it
  };
  bool DessineParCopies();
  void FaitCopie(Copie& c);
  void OublieCopies(uint32_t texture);  // its pixels changed or it is gone
  void VieillitCopies();                // a frame begins
  void LibereInutilisees();
  void Supprime(std::vector<uint32_t>::iterator de, std::vector<uint32_t>::iterator a);
  struct Programme {
    unsigned id = 0;
    int uEcran = -1, uTransforme = -1, uVue = -1, uProjection = -1, uRetourne = -1;
  };
  // Sets the state of a draw; without `variante` the program follows the texture; `bordsFixes`
  // samples the texture with clamped edges; `cleParAlpha` blends a keyed texture by its alpha
  // (see TexelParPixel).
  const Programme& Applique(const Dessin& d, std::optional<gl::Variante> variante = std::nullopt,
                            bool bordsFixes = false, bool cleParAlpha = false);
  // False when the driver rejects a shader or a program, its words then in erreurPanne_.
  bool CreeProgrammes();
  void CreeTampons();  // the vertex buffer and its two layouts
  void CreeEchantillonneurs();
  // Gives up the context, for a cause the player is told (Panne).
  void Renonce(CausePanne cause);
  bool Recadre(Dessin& d) const;
  static bool MemeEtat(const Dessin& a, const Dessin& b);
  void Attend();

  SDL_Window* fenetre_;
  bool fenetre1024_;
  bool cadence_ = true;
  bool perdu_ = false;  // the display was hidden or minimised and not yet restored
  SDL_GLContext contexte_ = nullptr;
  CausePanne panne_ = CausePanne::Aucune;
  std::string offert_;             // the OpenGL version the system offers
  std::string erreurPanne_;        // SDL's or the driver's own words
  int largeur_ = 0, hauteur_ = 0;  // the game's screen
  bool ajuste_ = false;
  Rendu rendu_ = Rendu::Auto;        // asked for, taken at the next set-up
  int dessinL_ = 0, dessinH_ = 0;    // the whole of what is drawn on: the drawable, or the design
  int decX_ = 0, decY_ = 0;          // the game's screen inside it
  int fenetreL_ = 0, fenetreH_ = 0;  // the window's drawable
  struct {
    int x = 0, y = 0, l = 0, h = 0;
  } montre_;  // where the game's screen shows in it
  // The frame at the design's size, scaled to the window at present (gl_dessin); fbo 0 while
  // the frame is drawn on the window itself.
  struct {
    unsigned fbo = 0;
    unsigned couleur = 0;  // its picture, a texture
  } cible_;
  std::array<Programme, gl::VARIANTES> programmes_{};
  std::array<unsigned, gl::ECHANTILLONNEURS> echantillonneurs_{};
  std::unordered_map<uint32_t, InfoTexture> infos_;
  struct Relief {
    unsigned fbo = 0;
    std::array<unsigned, 2> tampons{};  // colour, depth
    int largeur = 0, hauteur = 0;
  } relief_;
  unsigned vbo_ = 0, vaoTL_ = 0, vaoL_ = 0;
  std::vector<Copie> copies_;
  unsigned fboCopies_ = 0;
  uint64_t numeroImage_ = 0;
  Dessin etat_;                 // the state the next draw is made in
  std::vector<uint32_t> bgra_;  // pixels on their way to the device
  std::vector<SommetTL> lot_;   // quads of one state waiting to be drawn, as triangles
  Dessin etatLot_;
  std::vector<Dessin> presentee_;                    // the draws of the frame presented last
  std::vector<Dessin> image_;                        // the draws of the frame begun last
  std::shared_ptr<std::vector<uint32_t>> aLiberer_;  // textures gone since the last frame
  uint64_t dernierFlip_ = 0;                         // performance counter at the last present
  double periode_ = 1.0 / 60.0;
  Texture etiquette_;  // shown until the first frame begins
  int etiquetteX_ = 0, etiquetteY_ = 0;
};

}  // namespace vash
