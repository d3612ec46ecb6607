#include "screen/hud.h"

#include <cmath>
#include <string>

#include "base/arrondi.h"
#include "base/catalogue.h"
#include "base/jeu.h"
#include "graphics/quad.h"
#include "graphics/texte.h"
#include "menus/cree_menus.h"
#include "screen/panneau.h"

namespace vash {

namespace {

void LigneAttribut(Jeu& jeu, Integer y, const char* nom, Long valeur, Long maximum) {
  EcritTexte(jeu, 896, y, 6, 20, Traduit(jeu.langue, nom), 25, 1);
  EcritTexte(jeu, 960, y, 6, 20, ":: " + std::to_string(valeur) + "/" + std::to_string(maximum), 25,
             1);
}

// One colour of the flash: rises at 2 a second to its target, then dies away at 0.2.
void PasFlash(double& niveau, double& cible, double dt) {
  if (niveau < cible) {
    niveau += 2 * dt;
    if (cible <= niveau) {  // a level landing exactly on its target starts to fade too
      niveau = cible;
      cible = 0;
    }
  } else if (niveau > cible) {
    niveau -= 0.2 * dt;
    if (niveau < 0) niveau = 0;
  }
}

// The current room's name; none when a damaged save put the player outside the zone.
std::string NomSalle(const Jeu& jeu) {
  const Integer zone = jeu.joueur.zoneCourante, x = jeu.joueur.salleX, y = jeu.joueur.salleY;
  if (size_t(zone) >= jeu.zones.size() || x < 0 || x > 5 || y < 0 || y > 5) return {};
  return jeu.zones[size_t(zone)].salles[size_t(x)][size_t(y)].nom;
}

}  // namespace

void AfficheInterface(Jeu& jeu) {
  AfficheActions(jeu);
  AfficheCarte(jeu);
  EcritTexte(jeu, 259, 643, 6, 20, jeu.messageCourant, 40, 25);
  jeu.tempsAffiche += jeu.deltaTemps;
  const Integer zone = jeu.joueur.zoneCourante;
  if (zone > 0) {
    const std::string titre = Formate(
        // TRANSLATORS: the top line: the seconds played, the zone's number, the room's name.
        Traduit(jeu.langue, "Systeme spatio temporel::Temps 31536062109%s::Vashmire::Zone %s::%s"),
        {std::to_string(int64_t(std::floor(jeu.tempsAffiche))), std::to_string(zone),
         NomSalle(jeu)});
    EcritTexte(jeu, 10, 10, 6, 20, titre, 200, 1);
  }
  const EtatJoueur& j = jeu.joueur;
  LigneAttribut(jeu, 646, N_("Moral"), j.moral, j.moralMax);
  LigneAttribut(jeu, 678, N_("Courage"), j.courage, j.courageMax);
  LigneAttribut(jeu, 710, N_("Intellect"), j.intellect, j.intellectMax);
  LigneAttribut(jeu, 742, N_("Confiance"), j.confiance, j.confianceMax);
  GereMenus(jeu);
  jeu.clicEnCours = false;
}

void AfficheFlash(Jeu& jeu) {
  PasFlash(jeu.flashRouge, jeu.flashCibleRouge, jeu.deltaTemps);
  PasFlash(jeu.flashVert, jeu.flashCibleVert, jeu.deltaTemps);
  PasFlash(jeu.flashBleu, jeu.flashCibleBleu, jeu.deltaTemps);
  Affichage& a = *jeu.affichage;
  a.SetTexture(nullptr);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  // Levels above 1 are shown as full intensity.
  const uint32_t c = CreateColorRGB(jeu.flashRouge, jeu.flashVert, jeu.flashBleu);
  a.DrawPrimitive(
      Quad(0, 128 * jeu.echelleY, 1024 * jeu.echelleX, 640 * jeu.echelleY, c, 0, 0, 0.01f, 1, 1));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

void AfficheEffetsFace(Jeu& jeu) {
  Affichage& a = *jeu.affichage;
  const int W = jeu.largeurEcran, H = jeu.hauteurEcran;
  a.SetViewport(0, 128, W, H - 256);
  const uint32_t couleur = Gris(jeu.transition.luminosite);
  if (jeu.tempsCoup > 0) {
    // The hit picture sweeps along a quarter circle from the right edge down to the left.
    const double angle = 3.1415 - jeu.tempsCoup * 3.1415 / 2;
    const auto x = float(Arrondi(std::cos(angle) * 1024 + 1024));
    const auto y = float(Arrondi(512 - std::sin(angle) * 512));
    a.SetTexture(jeu.textures[TEXTURE_COUP].get());
    a.DrawPrimitive(Quad(x, y, x + 768, y + 768, couleur, 0, 0, 0.01f, 1, 1));
    jeu.tempsCoup -= 2 * jeu.deltaTemps;
    if (jeu.tempsCoup < 0) jeu.tempsCoup = 0;
  }
  a.SetViewport(0, 0, W, H);
}

}  // namespace vash
