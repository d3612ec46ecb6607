#include "world/texte_jeu.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/plateforme.h"

namespace vash {

namespace {

// A rounded draw over a list: u × (n − 1) to the nearest index, halves to even, so the first and
// the last entries come up half as often as the others.
template <size_t N>
size_t TireIndice(Aleatoire& a, const std::array<const char*, N>&) {
  return size_t(std::nearbyint(a.Tirage() * double(N - 1)));
}

template <size_t N>
std::string Tire(Aleatoire& a, const std::array<const char*, N>& liste) {
  return liste[TireIndice(a, liste)];
}

constexpr std::array<const char*, 9> NOMS_ESPECE = {"Terreur", "Abomination", "Cadavre",
                                                    "Zombie",  "Demon",       "Abruti",
                                                    "Mutant",  "Privateur",   "Sacrificateur"};
constexpr std::array<const char*, 15> ADJECTIFS_ESPECE = {
    "irrascible", "cauchemardesque", "banni",        "sepulcral", "horrible",
    "immonde",    "enrage",          "dechaine",     "maudit",    "dement",
    "dechu",      "sardonique",      "monomaniaque", "ecoeurant", "fanatique"};

constexpr std::array<const char*, 13> NOMS_ZONE = {
    "Hangar", "Entrepot", "Machinerie", "Couloir",    "Corridor", "Chapelle",   "Usine",
    "Crypte", "Cave",     "Hall",       "Passerelle", "Atelier",  "Manufacture"};

constexpr std::array<const char*, 10> NOMS_MASQUE = {"Masque",  "Casque", "Voile",    "Loup",
                                                     "Cagoule", "Visage", "Appareil", "Scaphandre",
                                                     "Fetiche", "Suture"};
constexpr std::array<const char*, 11> ADJECTIFS_MASQUE = {
    "metallurgique", "respiratoire", "cloute",   "voodoo",    "profane", "livide",
    "terrifiant",    "venitien",     "tragique", "mortuaire", "tribal"};
constexpr std::array<const char*, 9> COMPLEMENTS_MASQUE = {
    "de chirurgie", "de carnaval", "de bourreau", "du totem", "de fer",
    "du monarque",  "de Lenaar",   "dell arte",   "a gaz"};

constexpr std::array<const char*, 23> NOMS_DROGUE = {
    "Immensite", "Paroxysme", "Spirale",     "Idyle",         "Clef",     "Prophetie",
    "Ciel",      "exibiteur", "psychotrope", "substance",     "brume",    "pollen",
    "lie",       "poudre",    "Psaume",      "Configuration", "Frenesie", "Decupleur",
    "Crystal",   "Porte",     "Voyage",      "Seuil",         "Nectar"};
constexpr std::array<const char*, 23> ADJECTIFS_DROGUE = {
    "ambree",         "cuivree",    "grisatre",  "brunatre",    "glauque",     "dimentionnel",
    "hallucinatoire", "hypnotique", "paradoxal", "luminescent", "scintillant", "fluorescent",
    "cyclique",       "ultime",     "sacre",     "divin",       "absolu",      "abyssal",
    "cosmique",       "interdit",   "secret",    "infini",      "vertigineux"};
constexpr std::array<const char*, 20> COMPLEMENTS_DROGUE = {
    "de clairvoyance",   "de stimulation", "d'ivresse",        "de ferveur",
    "de demence",        "d'illumination", "de deliquescence", "d'envoutement",
    "de transmigration", "d'onirisme",     "d'effervescence",  "d'extase",
    "de quintessence",   "d'omniscience",  "du neant",         "de l'orgasme",
    "de delectation",    "de sublimation", "d'alienation",     "du LacherPrise"};

constexpr std::array<const char*, 5> INTELLIGENT = {" SONT INTELLIGENTS", " SONT EQUILIBRES",
                                                    " SONT LUCIDES", " SONT EVEILLES",
                                                    " ONT UN CERTAIN GENIE"};
constexpr std::array<const char*, 5> HEUREUX = {
    " SONT HEUREUX", " SONT CONTENTS", " SONT ENCHANTES", " SONT OPTIMISTES", " SONT RADIEUX"};
constexpr std::array<const char*, 6> COURAGEUX = {" SONT COURAGEUX", " SONT AUDACIEUX",
                                                  " SONT BRAVES",    " SONT HEROIQUES",
                                                  " SONT VAILLANTS", " SONT TEMERAIRES"};
constexpr std::array<const char*, 5> CONFIANT = {
    " SONT SURS DE EUX MEMES", " ONT UN EGO SURDIMENSIONNE", " SE CROIENT PARFAITS",
    " ONT UNE CONFIANCE AVEUGLE", " SONT NARCISSIQUES"};
constexpr std::array<const char*, 5> FRAGILE = {" SONT FRAGILES", " SONT INFLUENCABLES",
                                                " SONT COMPLEXES", " NONT AUCUNE CONFIANCE",
                                                " MANQUENT DE PERSONALITE"};
constexpr std::array<const char*, 9> STUPIDE = {
    " SONT STUPIDES", " SONT BETES",    " SONT DEBILES", " SONT ABRUTIS", " SONT DESTRUCTURES",
    " SONT ATARDES",  " SONT ABSURDES", " SONT NAIFS",   " SONT NIAIS"};
constexpr std::array<const char*, 5> LACHE = {" SONT LACHES", " SONT COUARDS", " SONT PEUREUX",
                                              " SONT PLEUTRES", " SONT POLTRONS"};
constexpr std::array<const char*, 7> TRISTE = {
    " SONT TRISTES",       " SONT MALHEUREUX",   " SONT DESESPERES", " SONT DEPRESSIFS",
    " SONT MELANCOLIQUES", " SONT NOSTALGIQUES", " SONT TOURMENTES"};
constexpr std::array<const char*, 7> CRAINTE = {
    " SONT TUES PAR ",  " SONT VAINCUS PAR ", " SONT MASSACRES PAR ", " SONT AFFAIBLIS PAR ",
    " SUPPORTENT MAL ", " CRAIGNENT ",        " SONT TOURMENTES PAR "};

constexpr std::array<const char*, 24> PROPHETIES = {
    "ET NOUS ALLONS TOUS PERIR",
    "LUNIVERS NE SERA BIENTOT QUE NEANT",
    "ET DU NEANT JAILLIRA UN AUTRE UNIVERS",
    "QUI SERA PEUPLE D ETRES PURS ET FERTILES",
    "ILS MENERONT NOS AMES VERS LA PERFECTION",
    "ET NOS CORPS A LA SUBLIMATION",
    "DANS UN TOURBILLON DE CHAIR EVAPOREE",
    "IL EST TROP TARD POUR UNE REVOLUTION",
    "ELLE SERA REMPLACEE PAR UNE REGENESE",
    "SEUL ESPOIR DE L EPANOUISSEMENT DE LA MATIERE ET DE L ESPRIT",
    "QUI S ENGOURDISSENT ET PRENNENT UN FUMET INFECT",
    "AUX YEUX DES DIEUX ECOEURES A EN VOMIR DES PLUIES ACIDES",
    "LA LIBERATION DE LA PERFECTION SE FERA DANS LE SANG",
    "QUI VIVRA PAR LA DECADENCE PERIRA PAR LA DECADENCE",
    "ICI SE TERRENT LES DERNIERS REPRESENTANTS D UNE RACE OBSOLETTE",
    "CEST POURQUOI LA VERITE EST LA DESTRUCTION",
    "ET LA DESTRUCTION EST LA RECONSTRUCTION",
    "MEFIEZ VOUS DE LA DEPENDANCE",
    "UN SEUL MASQUE PERMET DE VAINCRE L ENTITE SUPREME",
    "LE CANCER QUI RONGE L UNIVERS LE MENERA A LA MORT",
    "LE PEUPLE HUMAIN EST GANGRAINE ET IL FAUT AMPUTER L UNIVERS",
    "UN MEMBRE NEUF FAIT DE PERFECTION REPOUSSERA ALORS",
    "C EST LA FATALITE... C EST LA FATALITE...",
    "L ATROPHIE DE CE PEUPLE DOIT PRENDRE FIN"};

// Three words joined by blanks; all three draws are made before the text is built.
template <size_t A, size_t B, size_t C>
std::string TroisMots(Aleatoire& a, const std::array<const char*, A>& noms,
                      const std::array<const char*, B>& adjectifs,
                      const std::array<const char*, C>& complements) {
  const size_t n = TireIndice(a, noms);
  const size_t j = TireIndice(a, adjectifs);
  const size_t c = TireIndice(a, complements);
  return std::string(noms[n]) + " " + adjectifs[j] + " " + complements[c];
}

}  // namespace

std::string NomEspece(Aleatoire& a) {
  const size_t n = TireIndice(a, NOMS_ESPECE);
  const size_t j = TireIndice(a, ADJECTIFS_ESPECE);
  return std::string(NOMS_ESPECE[n]) + " " + ADJECTIFS_ESPECE[j];
}

std::string NomZone(Aleatoire& a) {
  const size_t n = TireIndice(a, NOMS_ZONE);
  const int numero = int(std::floor(a.Tirage() * 99));
  return std::string(NOMS_ZONE[n]) + " 0" + std::to_string(numero);
}

std::string NomMasque(Aleatoire& a) {
  return TroisMots(a, NOMS_MASQUE, ADJECTIFS_MASQUE, COMPLEMENTS_MASQUE);
}

std::string NomDrogue(Aleatoire& a) {
  return TroisMots(a, NOMS_DROGUE, ADJECTIFS_DROGUE, COMPLEMENTS_DROGUE);
}

std::string IndiceIntelligent(Aleatoire& a) {
  return Tire(a, INTELLIGENT);
}
std::string IndiceHeureux(Aleatoire& a) {
  return Tire(a, HEUREUX);
}
std::string IndiceCourageux(Aleatoire& a) {
  return Tire(a, COURAGEUX);
}
std::string IndiceConfiant(Aleatoire& a) {
  return Tire(a, CONFIANT);
}
std::string IndiceFragile(Aleatoire& a) {
  return Tire(a, FRAGILE);
}
std::string IndiceStupide(Aleatoire& a) {
  return Tire(a, STUPIDE);
}
std::string IndiceLache(Aleatoire& a) {
  return Tire(a, LACHE);
}
std::string IndiceTriste(Aleatoire& a) {
  return Tire(a, TRISTE);
}
std::string IndiceCrainte(Aleatoire& a) {
  return Tire(a, CRAINTE);
}

std::string IndiceSuppositoireAugmente() {
  return " EN SUPPOSITOIRE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE ";
}
std::string IndiceAvaleAugmente() {
  return " UNE FOIS AVALE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE ";
}
std::string IndicePicureAugmente() {
  return " EN PICURE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE ";
}
std::string IndiceRenifletteAugmente() {
  return " EN RENIFLETTE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE ";
}
std::string IndiceSuppositoireSansEffet() {
  return " EN SUPPOSITOIRE NE FAIT AUCUN EFFET ";
}
std::string IndiceOraleSansEffet() {
  return " EN VOIE ORALE NE FAIT AUCUN EFFET ";
}
std::string IndicePicureSansEffet() {
  return " EN PICURE NE FAIT AUCUN EFFET ";
}
std::string IndiceRenifletteSansEffet() {
  return " EN RENIFLETTE NE FAIT AUCUN EFFET ";
}

std::string Prophetie(Aleatoire& a) {
  // A truncated draw: all 24 sentences equally likely (the last one very slightly less).
  return PROPHETIES[size_t(std::floor(a.Tirage() * 23.9999))];
}

}  // namespace vash
