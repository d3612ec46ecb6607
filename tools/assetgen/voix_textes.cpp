// The guides' lines. They teach the player how to play and lead the way from group to group:
// zone 1 explains the game, zones 1 to 5 point to the renegade priest of zone 5, the apparition
// of zone 101 tells of the astral drugs, zone 102 of the three guardians, zone 59 of the two keys,
// zone 72 of the three black priests, and zone 100 closes the story. The others give atmosphere
// and a hint about their own zone, never the whole answer. Each line fits the six lines of the
// message area (at most 246 characters).
#include "voix_textes.h"

namespace vash::assetgen {

const std::vector<Repliques>& TextesDesGuides() {
  static const std::vector<Repliques> textes = {
      {1,
       3,
       {
           "Te voilà enfin réveillé. Ici, c'est Vashmire, sous la terre, là où la lumière ne "
           "descend plus. Écoute-moi bien, étranger, car personne ne te répétera ce que je vais te "
           "dire.",
           "Les flèches du cadran, en bas, te mènent d'une salle à l'autre. Les lignes d'actions, "
           "à gauche, te laissent lire, fouiller, prendre un ascenseur. Ta lanterne suit ton "
           "regard.",
           "Les créatures d'ici frappent l'esprit : ton moral, ton courage, ton intellect, ta "
           "confiance. Si l'un tombe à zéro, tu meurs. Pour les abattre, vise le point faible de "
           "leur espèce.",
           "Lis chaque inscription. Elles disent la faiblesse et la force de chaque espèce, et le "
           "masque qu'elle redoute. Porte le masque d'une espèce devant elle et tes coups "
           "porteront double.",
           "Les coffres cachent des drogues. Chacune se prend par une voie : bouche, anus, nez ou "
           "sang. Une voie la rend inutile, une autre renforce les autres drogues. Note tout dans "
           "un cahier.",
           "Le chemin commence plus bas, en zone 5. Un prêtre noir renégat y attend. Ne le fuis "
           "pas : laisse-le te frapper, et il t'emportera là où tout commence vraiment.",
       }},
      {2,
       1,
       {
           "Encore un qui descend... Les anciens disent que Vashmire était une ville, autrefois. "
           "Aujourd'hui ce n'est plus qu'un ventre de rouille et d'échos.",
           "Un coffre de cette zone garde un masque. Un masque ne protège pas : il effraie. Porte "
           "celui d'une espèce quand tu l'affrontes, et chaque coup la blessera deux fois plus.",
           "Les ascenseurs relient les zones entre elles. Descends jusqu'à la zone 5. Le prêtre "
           "noir qui s'y cache est ta seule porte vers les profondeurs.",
       }},
      {3,
       6,
       {
           "Je ne vois plus, mais j'entends tes pas. Tu cherches une sortie ; il n'y en a pas. Il "
           "n'y a qu'un chemin, et il descend.",
           "Le prêtre noir de la zone 5 ne se vainc pas par la force. Quand il frappera, ne crains "
           "rien : ce coup-là ne te coûtera rien. Il t'emmènera vers la voix qui parle dans le "
           "vide.",
           "Avant de partir, fouille les coffres. Une drogue mal prise peut te ruiner ; bien "
           "prise, elle élève tes limites. Lis les inscriptions avant de goûter quoi que ce soit.",
       }},
      {5,
       4,
       {
           "Tu es dans la zone du renégat. Il fut l'un des nôtres avant de servir l'entité. Il "
           "rôde dans une des salles de cette zone.",
           "Trouve-le et laisse-le frapper. Son coup ne te blessera pas ; il t'arrachera à ces "
           "couloirs et te jettera devant l'apparition. Écoute-la : elle seule connaît la suite.",
       }},
      {6,
       3,
       {
           "Tu reviens de chez l'apparition, je le vois à tes yeux. D'ici partent quatre branches "
           "d'ascenseurs, vers les zones 7, 13, 19 et 25.",
           "Au bout de chaque branche dort une astrale. Parcours-les toutes, et lis chaque mur : "
           "l'ordre et les voies y sont écrits.",
           "Remonte ici entre deux branches si tu te perds. Ce carrefour est le seul endroit "
           "tranquille de toute la région.",
       }},
      {7,
       2,
       {
           "Tu entends ce bourdonnement ? Ce sont les machines des anciens. Elles tournent encore, "
           "pour personne.",
           "Cette branche mène à la zone 12. Sur le chemin, une zone parle de l'ordre des "
           "astrales, une autre de leur voie. Ne saute aucune inscription.",
       }},
      {9,
       1,
       {
           "Les murs de cette zone savent quelque chose de l'ordre des astrales. Cherche "
           "l'inscription qui en parle, et recopie-la mot pour mot.",
           "Les autres murs ne parlent que des créatures. Ce n'est pas rien : une espèce bien "
           "connue est une espèce à moitié vaincue.",
       }},
      {11,
       6,
       {
           "Une inscription de cette zone dit par quelle voie se prend l'une des astrales. Le sang "
           "ou le nez, il n'y a pas d'autre voie pour elles.",
           "Ceux qui se sont trompés de voie dorment encore dans ces salles. Ne va pas les "
           "rejoindre.",
       }},
      {12,
       3,
       {
           "Le coffre d'une astrale est caché dans cette zone. Prends-la, mais n'y goûte pas "
           "encore.",
           "Une astrale ne sert qu'à son tour. Si tu connais déjà l'ordre et que c'est la "
           "dernière, prends-la debout dans la salle où était son coffre.",
       }},
      {13,
       2,
       {
           "Ici commence la deuxième branche. Elle descend jusqu'à la zone 18.",
           "Les créatures de cette branche sont plus fortes que celles d'en haut. Garde tes "
           "forces, et tes drogues, pour les bons moments.",
       }},
      {15,
       2,
       {
           "Un mur de cette zone dit laquelle des astrales se prend la première. Sans elle, rien "
           "ne commence.",
           "J'ai vu des voyageurs avaler ce qu'ils trouvaient sans rien lire. Leur voix résonne "
           "encore dans les tuyaux.",
       }},
      {17,
       1,
       {
           "Lis bien les inscriptions de cette zone : l'une d'elles dit comment se prend une "
           "astrale.",
           "Une piqûre ou une sniffette... dans la bouche des anciens, cela voulait dire le sang "
           "ou le nez.",
       }},
      {18,
       4,
       {
           "Le coffre de cette zone renferme une astrale. Celui qui la prend au mauvais moment ne "
           "se relève pas.",
           "Garde-la dans ton sac. Quand tu connaîtras l'ordre, tu sauras si c'est par elle qu'il "
           "faut commencer.",
       }},
      {19,
       2,
       {
           "La troisième branche. Elle s'enfonce jusqu'à la zone 24. L'air y est plus lourd, les "
           "créatures plus rusées.",
           "Si ton moral faiblit, une drogue prise par la bonne voie peut le relever. Mais relis "
           "tes notes avant.",
       }},
      {21,
       3,
       {
           "Dans cette zone, une inscription dit à quel rang se prend l'une des astrales. Écris-la "
           "avant de l'oublier.",
           "La mémoire ment, dans ces profondeurs. Le papier, lui, ne ment pas.",
       }},
      {23,
       2,
       {
           "Un mur d'ici dit par quelle voie se prend une des astrales. Cherche-le.",
           "Les astrales ne se boivent pas, ne se mangent pas. Souviens-t'en.",
       }},
      {24,
       6,
       {
           "Je sens une astrale tout près, dans un coffre de cette zone. Elle vibre comme une "
           "corde.",
           "Prends-la et garde-la. Seul l'ordre juste, et la voie juste, ouvriront le passage vers "
           "la suite.",
       }},
      {25,
       2,
       {
           "La dernière branche descend jusqu'à la zone 30. Au bout, l'ultime astrale.",
           "On raconte que la dernière doit se prendre là où elle a dormi. Les murs de cette "
           "branche t'en diront plus.",
       }},
      {27,
       4,
       {
           "Un mur de cette zone parle du rang d'une des astrales. Il ne t'en donnera qu'un seul.",
           "Réunis les quatre rangs, écrits dans les zones 9, 15, 21 et 27, et tu sauras dans quel "
           "ordre avancer.",
       }},
      {29,
       3,
       {
           "Dans cette zone, une inscription donne la voie d'une des astrales. C'est la dernière "
           "pièce du puzzle des voies.",
           "Tu as lu les zones 11, 17 et 23 ? Alors avec celle-ci, tu sais tout.",
       }},
      {30,
       1,
       {
           "Le coffre de la dernière branche est ici. Si son astrale est la dernière de l'ordre, "
           "c'est ici même, dans la salle de son coffre, qu'il faudra la prendre.",
           "Alors un ascenseur s'ouvrira vers l'apparition, une dernière fois. Une erreur, et tout "
           "recommence depuis le début.",
       }},
      {102,
       7,
       {
           "Tu as survécu aux astrales. Ton esprit voit plus loin, maintenant. Au-delà de la zone "
           "31 s'étendent trois branches, et au bout de chacune veille un gardien.",
           "Va entendre les trois gardiens des zones 40, 49 et 58. Écoute chacun jusqu'au bout, "
           "puis termine la conversation. Quand les trois t'auront parlé, un chemin s'ouvrira vers "
           "la zone 59.",
       }},
      {31,
       2,
       {
           "Trois branches partent d'ici : vers la zone 32, vers la zone 41 et vers la zone 50. Au "
           "bout de chacune, un gardien.",
           "Les créatures d'en bas frappent fort. Porte le masque de celles que tu affrontes, si "
           "tu l'as trouvé.",
       }},
      {32,
       6,
       {
           "Cette branche mène au premier gardien, en zone 40. La route est longue.",
           "J'entends tes attributs s'user. Ménage-les : une défaite ici te renverrait tout en "
           "haut.",
       }},
      {41,
       1,
       {
           "Le gardien de cette branche attend en zone 49. Il parle peu, mais il dit vrai.",
           "Il y a longtemps, les gardiens étaient des hommes. Ils ont choisi de rester pour "
           "avertir ceux qui descendent.",
       }},
      {50,
       3,
       {
           "La dernière branche. Le gardien de la zone 58 t'attend au bout.",
           "Quand tu l'auras entendu, ainsi que les deux autres, l'ascenseur t'emmènera vers les "
           "clefs.",
       }},
      {40,
       5,
       {
           "Je suis le premier gardien. Je garde la mémoire de la chute : les hommes ont creusé "
           "pour fuir la surface, et c'est dans le noir qu'ils ont prié l'entité.",
           "Mes frères veillent en zones 49 et 58. Quand tu nous auras tous entendus, l'ascenseur "
           "te portera plus bas. Termine la conversation pour continuer.",
       }},
      {49,
       5,
       {
           "Je suis le second gardien. Le prêtre noir n'était qu'un homme. L'entité l'a nourri de "
           "nos peurs, et chaque prêtre que tu croises est un morceau de lui.",
           "L'entité suprême ne tremble que devant un seul masque. Tu le portes peut-être depuis "
           "le premier jour.",
           "Va voir les autres gardiens, en zones 40 et 58, si ce n'est déjà fait. Termine notre "
           "conversation pour repartir.",
       }},
      {58,
       5,
       {
           "Je suis le dernier gardien. Au-delà, deux clefs ferment le passage vers la cité des "
           "prêtres.",
           "Termine notre conversation. Si mes frères des zones 40 et 49 t'ont déjà parlé, "
           "l'ascenseur t'emmènera en zone 59.",
       }},
      {59,
       5,
       {
           "Te voici au carrefour des pièges. Deux clefs ouvrent le chemin : la Clef XI823 dort en "
           "zone 65, la Clef TH410 en zone 71.",
           "Dans ces deux zones, chaque salle cache un coffre, et un seul est le bon. Les autres "
           "sont piégés : les ouvrir, c'est mourir.",
           "Les dogmes écrits dans les zones 62, 63 et 64 désignent le bon coffre de la zone 65. "
           "Ceux des zones 68, 69 et 70 désignent celui de la zone 71.",
           "Quand tu tiendras les deux clefs, un ascenseur t'emportera vers la zone 72. Dessine "
           "les seize salles sur ton cahier avant d'ouvrir quoi que ce soit.",
       }},
      {60,
       1,
       {
           "Cette branche mène à la zone 65. Trois dogmes sont écrits en chemin. Lis-les tous.",
           "Un dogme seul ne dit rien. Les trois ensemble ne laissent qu'un coffre.",
       }},
      {65,
       2,
       {
           "Seize coffres, seize salles. Un seul renferme une clef ; les autres renferment la "
           "mort.",
           "Relis les dogmes 1, 2 et 3 des zones 62 à 64. Compte les coffres autour de chaque "
           "salle. Ne devine pas.",
       }},
      {66,
       2,
       {
           "Cette branche mène à la zone 71, et à la seconde clef. Les dogmes A, B et C sont "
           "écrits en chemin.",
           "Ici, les murs suintent. Ce n'est pas de l'eau.",
       }},
      {71,
       1,
       {
           "Seize coffres encore. Les dogmes A, B et C des zones 68 à 70 désignent le seul qui ne "
           "tue pas.",
           "Si tu tiens déjà l'autre clef, celle-ci t'emportera aussitôt vers la zone 72.",
       }},
      {72,
       6,
       {
           "Voici la cité des prêtres. Trois prêtres noirs veillent au bout des trois branches : "
           "en zone 81, en zone 90 et en zone 99.",
           "Aucune force ne les use. Ils tombent sous une suite précise de trois attaques, sans "
           "rien entre elles. Cette suite est écrite dans les zones 75, 86 et 94.",
           "Quand le troisième prêtre tombera, l'ascenseur te mènera en zone 100, devant ce qui "
           "attend au fond de tout.",
       }},
      {81,
       3,
       {
           "Le premier prêtre est ici. Il ne sent ni la peur ni la douleur.",
           "Trois attaques, dans l'ordre écrit aux zones 75, 86 et 94, et rien d'autre entre "
           "elles. Une erreur, et il faut tout reprendre depuis la première.",
       }},
      {90,
       6,
       {
           "Un prêtre noir prie dans une salle de cette zone. Sa prière nourrit l'entité.",
           "Tu connais la suite des trois attaques ? Alors fais-le taire.",
       }},
      {99,
       1,
       {
           "Le dernier prêtre t'attend dans cette zone. Si les deux autres sont déjà tombés, sa "
           "chute ouvrira le chemin de la zone 100.",
           "Je suis vieux, et j'ai vu descendre beaucoup de voyageurs. Aucun n'est allé plus loin "
           "que toi.",
       }},
      {100,
       6,
       {
           "Tu es arrivé au fond. Il n'y a plus de prêtres, plus de gardiens. Il ne reste que moi, "
           "et ce que tu as fait.",
           "Chaque prêtre que tu as abattu a rendu sa part à l'entité. Elle n'a plus besoin de "
           "servants : le prêtre noir et elle ne font plus qu'un.",
           "Tu croyais remonter vers la lumière. Tu as seulement ouvert la porte. Là-haut, les "
           "derniers hommes s'éteignent déjà.",
           "Termine cette conversation, et regarde ce que tu as fait naître.",
       }},
      {101,
       7,
       {
           "Approche, petite flamme. Je suis ce qui reste de ceux qui ont tenté la descente avant "
           "toi. Pour aller plus loin, ton esprit doit s'ouvrir : il te faut les quatre drogues "
           "astrales.",
           "Elles dorment dans des coffres, au bout des quatre branches qui partent de la zone 6 : "
           "en zone 12, en zone 18, en zone 24 et en zone 30.",
           "Leur ordre est écrit sur les murs des zones 9, 15, 21 et 27. La voie par laquelle "
           "chacune se prend est écrite dans les zones 11, 17, 23 et 29. Note tout.",
           "Une astrale prise dans le mauvais ordre, ou par la mauvaise voie, te tuera. Garde-les "
           "sans y toucher tant que tu ne les as pas toutes.",
           "Et prends la dernière là où se tenait son coffre : c'est de là, seulement, que le "
           "passage s'ouvrira. Va, maintenant. Termine notre conversation ; l'ascenseur te mènera "
           "en zone 6.",
       }},
  };
  return textes;
}

}  // namespace vash::assetgen
