/*
 * Shows the launcher's two windows in turn, each with its own blocking event loop, and tells the
 * caller whether to go on to the game. A window's number, 1 or 2, selects its title, label table,
 * background and button picture. DessineLanceur paints from those tables and can be used with
 * another renderer, since it neither opens a window nor presents the result.
 * EtiquettesQuiDebordent measures the same labels with the same fonts and wrapping widths, so its
 * answer holds for what is drawn.
 */
#include "shell/sdl_launcher.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/catalogue.h"
#include "shell/sdl_police.h"

namespace vash {

namespace {

// The windows were laid out in twips: 15 to a pixel.
constexpr int Px(int twips) {
  // The division drops any remainder; the window's 10980 x 5955 twips become 732 x 397 pixels.
  return twips / 15;
}

constexpr int TAILLE_TEXTE = 10;
constexpr int TAILLE_GRANDE = 17;  // the two headline labels of the mailing-list notice

// What the game needs, in the advice window's third line (it once needed DirectX). The page
// has no launcher windows: this file is built for the desktop only.
constexpr const char* BESOIN =
    N_("3 Vous avez besoin d'un pilote graphique gérant OpenGL 3.3 pour jouer. Pour le mettre à "
       "jour rendez vous sur le site du fabricant de votre carte graphique");

// The height is not stored: it follows from the wrapped text, so a longer translation grows
// downwards, and EtiquettesQuiDebordent checks that it still fits.
struct Etiquette {
  int gauche, haut, largeur;  // twips
  const char* texte;          // UTF-8, French
  bool grande = false;
};

// The tables hold the French source texts, and callers translate them at each use, so the same
// static tables serve every language. Any number other than 1 gives the second window's labels.
const std::vector<Etiquette>& Etiquettes(int numero) {
  static const std::vector<Etiquette> form2 = {
      {6720, 240, 4095,
       N_("Pour assurer le bon fonctionnement du jeu et jouer dans les meilleures conditions ::")},
      {6720, 960, 4095,
       N_("1 Fermez tout logiciel employant les hautes ressources video (lecteur de média, jeu "
          "video, etc)")},
      {6720, 1440, 4095,
       N_("2 Fermez également tout logiciel susceptible de produire du son ou de la musique.")},
      {6720, 1920, 4095, BESOIN},
      {6720, 2640, 4095,
       N_("4 Nous vous conseillons vivement de vous munir d'un cahier et d'un stylo, et de prendre "
          "note de toutes les informations que vous récolterez pendant la partie.")},
      {0, 5640, 3855, N_("Vashmire, par ses auteurs")},
  };
  static const std::vector<Etiquette> form22 = {
      {6120, 360, 4815, N_("Inscrivez vous à la mailing list !"), true},
      {6120, 1200, 4095, N_("Pourquoi vous inscrire à la mailing list ?")},
      {6120, 1560, 4815,
       N_("1 Parce que ainsi vous serez tenu au courant de chaque amélioration du jeu, et serez "
          "donc assuré de disposer de la version la plus complete.")},
      {6120, 2280, 4815,
       N_("2 Parce que des nouveaux bugs sont détectés et vaincus chaque jour et qu'il vaut mieux "
          "télécharger les mises à jour.")},
      {6120, 2880, 4815,
       N_("3 Parce que Vashmire c'est aussi un album musical et un roman, et que vous serez ainsi "
          "les premiers au courant de leur sortie.")},
      {6120, 3600, 4815,
       N_("4 Parce qu'il y aura probablement bientot d'autres jeux développant une ambiance "
          "similaire à celui ci, mais tenant compte de toutes les améliorations proposées par les "
          "joueurs.")},
      {6120, 4560, 4815, N_("Rendez vous à l'adresse:")},
      {6120, 4800, 4815, N_("vashmire.example.org"), true},
      {0, 5640, 3855, N_("Vashmire, par ses auteurs")},
  };
  return numero == 1 ? form2 : form22;
}

std::string Titre(int numero, Langue langue) {
  return TraduitUtf8(langue, numero == 1 ? N_("Vashmire version de test numéro 1")
                                         : N_("Inscrivez vous à la mailing list !"));
}

// In pixels this is 89 x 33 at 632, 360. Drawing, click test and overflow check all use this
// rectangle, so they move together if it changes.
constexpr SDL_Rect BOUTON{Px(9480), Px(5400), Px(1335), Px(495)};

// Deleter for SurfaceP, so that surfaces are freed on each way out of a function. SDL_FreeSurface
// accepts null.
struct Surface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceP = std::unique_ptr<SDL_Surface, Surface>;

// `nom` is a path under the data folder.
SurfaceP Image(const std::string& dossier, const std::string& nom) {
  // A picture that cannot be loaded gives an empty pointer, which callers test before use.
  return SurfaceP(SDL_LoadBMP((dossier + "/" + nom).c_str()));
}

// The picture is stretched to `cible`; a caller that wants it at its own size passes the surface's
// width and height. The surface stays the caller's, and the texture lives only for this copy.
void Copie(SDL_Renderer* rendu, SDL_Surface* s, SDL_Rect cible) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(rendu, s);
  if (!t) return;
  SDL_RenderCopy(rendu, t, nullptr, &cible);
  SDL_DestroyTexture(t);
}

void Texte(SDL_Renderer* rendu, TTF_Font* police, const char* texte, int x, int y, int largeur,
           SDL_Color couleur) {
  if (!police) return;
  // Lines are broken at `largeur` pixels, and the surface comes back as tall as the text needs. It
  // is drawn at that size, without being cut at the next label.
  SurfaceP s(TTF_RenderUTF8_Blended_Wrapped(police, texte, couleur, Uint32(largeur)));
  if (s) Copie(rendu, s.get(), {x, y, s->w, s->h});
}

// A plain button when its picture is missing.
void BoutonSimple(SDL_Renderer* rendu, TTF_Font* police, Langue langue) {
  SDL_SetRenderDrawColor(rendu, 192, 192, 192, 255);
  SDL_RenderFillRect(rendu, &BOUTON);
  SDL_SetRenderDrawColor(rendu, 64, 64, 64, 255);
  SDL_RenderDrawRect(rendu, &BOUTON);
  if (!police) return;
  SurfaceP s(TTF_RenderUTF8_Blended(police, TraduitUtf8(langue, "Jouer").c_str(),
                                    SDL_Color{0, 0, 0, 255}));
  if (s) {
    // Half of the space left over goes on each side: a word 40 x 12 starts at 632 + 49 / 2 = 656
    // and 360 + 21 / 2 = 370.
    Copie(rendu, s.get(),
          {BOUTON.x + (BOUTON.w - s->w) / 2, BOUTON.y + (BOUTON.h - s->h) / 2, s->w, s->h});
  }
}

bool DansBouton(int x, int y) {
  const SDL_Point p{x, y};
  // SDL counts the left and top edges as inside but not the right and bottom ones, so x runs from
  // 632 to 720 and y from 360 to 392.
  return SDL_PointInRect(&p, &BOUTON);
}

// The size is the window's outer size, frame included: where the window system tells the
// frame's size, the drawing area is what is left inside it.
void TailleExterieure(SDL_Window* fenetre, const SDL_Rect& taille) {
  int haut = 0, gauche = 0, bas = 0, droite = 0;
  if (SDL_GetWindowBordersSize(fenetre, &haut, &gauche, &bas, &droite) != 0) return;
  // With a frame of 30 pixels on top and 1 on each other side, 732 x 397 leaves 730 x 366 for
  // drawing.
  const int l = taille.w - gauche - droite, h = taille.h - haut - bas;
  // A frame larger than the wanted size would leave nothing to draw in, so the window then keeps
  // the size it was created with.
  if (l <= 0 || h <= 0) return;
  SDL_SetWindowSize(fenetre, l, h);
  SDL_SetWindowPosition(fenetre, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

SDL_Rect TailleLanceur() {
  return {0, 0, Px(10980), Px(5955)};
}

// Paints from back to front: black, background, labels, then the button. The black shows wherever
// the background is missing or smaller than the window.
void DessineLanceur(SDL_Renderer* rendu, int numero, const std::string& dossierDonnees,
                    Langue langue) {
  const bool ttfDemarre = TTF_WasInit() > 0;
  if (!ttfDemarre) TTF_Init();
  TTF_Font* police = OuvrePolice(dossierDonnees, TAILLE_TEXTE);
  TTF_Font* grande = OuvrePolice(dossierDonnees, TAILLE_GRANDE);
  SDL_SetRenderDrawColor(rendu, 0, 0, 0, 255);
  SDL_RenderClear(rendu);
  if (SurfaceP fond =
          Image(dossierDonnees, numero == 1 ? "lanceur/fond1.bmp" : "lanceur/fond2.bmp")) {
    Copie(rendu, fond.get(), {0, 0, fond->w, fond->h});
  }
  const SDL_Color blanc{255, 255, 255, 255};  // the highlighted-text colour
  for (const Etiquette& e : Etiquettes(numero)) {
    Texte(rendu, e.grande ? grande : police, TraduitUtf8(langue, e.texte).c_str(), Px(e.gauche),
          Px(e.haut), Px(e.largeur), blanc);
  }
  // The button's word is drawn in its picture: each language has its own.
  const std::string bouton = numero == 1 ? "jouer1.bmp" : "jouer2.bmp";
  if (SurfaceP image = Image(dossierDonnees, DossierDeLangue(langue) + "lanceur/" + bouton)) {
    Copie(rendu, image.get(), BOUTON);
  } else {
    BoutonSimple(rendu, police, langue);
  }
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  if (police) TTF_CloseFont(police);
  if (grande) TTF_CloseFont(grande);
  if (!ttfDemarre) TTF_Quit();
}

std::vector<std::string> TextesLanceur(int numero, Langue langue) {
  std::vector<std::string> textes;
  for (const Etiquette& e : Etiquettes(numero)) textes.push_back(TraduitUtf8(langue, e.texte));
  return textes;
}

std::vector<std::string> EtiquettesQuiDebordent(int numero, const std::string& dossierDonnees,
                                                Langue langue) {
  const bool ttfDemarre = TTF_WasInit() > 0;
  if (!ttfDemarre) TTF_Init();
  TTF_Font* police = OuvrePolice(dossierDonnees, TAILLE_TEXTE);
  TTF_Font* grande = OuvrePolice(dossierDonnees, TAILLE_GRANDE);
  std::vector<std::string> debordent;
  const auto& etiquettes = Etiquettes(numero);
  // Tells whether two horizontal spans share some width; spans that merely touch do not. Both must
  // be in the same unit: twips between labels, pixels against the button.
  const auto chevauche = [](int g1, int l1, int g2, int l2) {
    return g1 < g2 + l2 && g2 < g1 + l1;
  };
  for (const Etiquette& e : etiquettes) {
    const std::string texte = TraduitUtf8(langue, e.texte);
    SurfaceP rendu(TTF_RenderUTF8_Blended_Wrapped(e.grande ? grande : police, texte.c_str(),
                                                  SDL_Color{255, 255, 255, 255},
                                                  Uint32(Px(e.largeur))));
    // A text that could not be rendered has no height to compare, so it is left out of the result.
    if (!rendu) continue;
    // The limit starts at the window's bottom, 397, and drops to the top of the nearest label or
    // button that lies lower and shares some width with this one.
    int limite = TailleLanceur().h;
    for (const Etiquette& b : etiquettes)
      if (b.haut > e.haut && chevauche(b.gauche, b.largeur, e.gauche, e.largeur))
        limite = std::min(limite, Px(b.haut));
    if (chevauche(BOUTON.x, BOUTON.w, Px(e.gauche), Px(e.largeur)) && BOUTON.y > Px(e.haut))
      limite = std::min(limite, int(BOUTON.y));
    // In the first window, the label at 960 twips starts at pixel 64 and the next one at 96: a
    // text 32 pixels high just fits, one of 33 is reported.
    if (Px(e.haut) + rendu->h > limite) debordent.push_back(texte);
  }
  if (police) TTF_CloseFont(police);
  if (grande) TTF_CloseFont(grande);
  if (!ttfDemarre) TTF_Quit();
  return debordent;
}

// Runs one window from creation to destruction. Only the button, by mouse or controller, sets
// `choix`; closing the window, or a failure while waiting for events, ends the loop with false.
bool MontreFenetreLanceur(int numero, const std::string& dossierDonnees, Langue langue) {
  const SDL_Rect taille = TailleLanceur();
  // A utility window: the window systems that know the kind give it no minimise or maximise
  // button.
  SDL_Window* fenetre =
      SDL_CreateWindow(Titre(numero, langue).c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, taille.w, taille.h, SDL_WINDOW_UTILITY);
  if (!fenetre) return true;  // no window system to ask: go on to the game
  TailleExterieure(fenetre, taille);
  if (SurfaceP icone = Image(dossierDonnees, "lanceur/icone.bmp"))
    SDL_SetWindowIcon(fenetre, icone.get());
  SDL_Renderer* rendu = SDL_CreateRenderer(fenetre, -1, 0);
  // If neither renderer can be made, `dessine` does nothing, but the loop still runs and the
  // button's area still answers.
  if (!rendu) rendu = SDL_CreateRenderer(fenetre, -1, SDL_RENDERER_SOFTWARE);
  auto dessine = [&] {
    if (!rendu) return;
    DessineLanceur(rendu, numero, dossierDonnees, langue);
    SDL_RenderPresent(rendu);
  };
  dessine();
  bool choix = false, fini = false;
  // A controller in hand presses the button with A or Start.
  std::vector<SDL_GameController*> manettes;
  SDL_Event e;
  while (!fini && SDL_WaitEvent(&e)) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
        // SDL sends button events only for controllers that have been opened. The handles are kept
        // so that they can be closed after the loop.
        if (SDL_GameController* m = SDL_GameControllerOpen(e.cdevice.which)) manettes.push_back(m);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A ||
            e.cbutton.button == SDL_CONTROLLER_BUTTON_START)
          choix = fini = true;
        break;
      case SDL_QUIT:
        fini = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) fini = true;
        // The picture is not redrawn continuously, so it must be painted again when the system
        // reports that the window was uncovered.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dessine();
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && DansBouton(e.button.x, e.button.y)) {
          choix = fini = true;
        }
        break;
      default:
        break;
    }
  }
  for (SDL_GameController* m : manettes) SDL_GameControllerClose(m);
  if (rendu) SDL_DestroyRenderer(rendu);
  SDL_DestroyWindow(fenetre);
  return choix;
}

// Closing the first window returns false at once, and the second is never opened.
bool LanceFenetresLanceur(const std::string& dossierDonnees, Langue langue) {
  // "Jouer" of the advice window always leads to the mailing-list notice first.
  return MontreFenetreLanceur(1, dossierDonnees, langue) &&
         MontreFenetreLanceur(2, dossierDonnees, langue);
}

}  // namespace vash
