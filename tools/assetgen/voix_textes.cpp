// The guides' lines. They teach the player how to play and lead the way from group to group:
// zone 1 explains the game, zones 1 to 5 point to the renegade priest of zone 5, the apparition
// of zone 101 tells of the astral drugs, zone 102 of the three guardians, zone 59 of the two keys,
// zone 72 of the three black priests, and zone 100 closes the story. The others give atmosphere
// and a hint about their own zone, never the whole answer. Each line, in every language, fits the
// six lines of the message area (at most 246 characters). The English keeps every hint exact:
// the same zones, attributes, routes and order.
#include "voix_textes.h"

namespace vash::assetgen {

// Builds the table on the first call and hands out the same one afterwards; C++ makes that
// initialisation safe between threads. In each entry the first number is the zone, which names the
// folder, and the second is the face, an index from 1 to 7 into REGLAGES in voix.cpp. A line's
// place in its entry names its files: the six lines of zone 1 become voice/L1/i000 to i005, and
// likewise under en/voice. Inserting a line in the middle therefore renumbers those after it,
// while two entries for one zone would write over each other.
const std::vector<Repliques>& TextesDesGuides() {
  // Adjacent literals are joined with nothing between them, so the blank ending each piece is what
  // separates the words. .fr must stay before .en, since designators follow declaration order, and
  // a language left out stays empty, which makes Ligne throw. Length is counted after conversion
  // to Windows-1252, where é is one character, and after wrapping: a text under 246 characters can
  // still need a seventh row and stop the build. Entries need not be sorted by zone. Zone numbers
  // recur across entries, such as 9, 15, 21 and 27 in zones 27 and 101, so change them together,
  // in both languages.
  static const std::vector<Repliques> textes = {
      {1,
       3,
       {
           {.fr = "Te voilà enfin réveillé. Ici, c'est Vashmire, sous la terre, là où la lumière "
                  "ne descend plus. Écoute-moi bien, étranger, car personne ne te répétera ce que "
                  "je vais te dire.",
            .en = "So you're awake at last. This is Vashmire, under the earth, where the light no "
                  "longer reaches. Listen well, stranger: no one will ever repeat what I am about "
                  "to tell you."},
           {.fr = "Les flèches du cadran, en bas, te mènent d'une salle à l'autre. Les lignes "
                  "d'actions, à gauche, te laissent lire, fouiller, prendre un ascenseur. Ta "
                  "lanterne suit ton regard.",
            .en = "The arrows of the dial, at the bottom, lead you from one room to the next. The "
                  "action lines, on the left, let you read, search, take a lift. Your lantern "
                  "follows your gaze."},
           {.fr = "Les créatures d'ici frappent l'esprit : ton moral, ton courage, ton intellect, "
                  "ta confiance. Si l'un tombe à zéro, tu meurs. Pour les abattre, vise le point "
                  "faible de leur espèce.",
            .en = "The creatures here strike at the mind: your morale, your courage, your "
                  "intellect, your confidence. If one falls to zero, you die. To bring them down, "
                  "aim at the weak point of their species."},
           {.fr = "Lis chaque inscription. Elles disent la faiblesse et la force de chaque espèce, "
                  "et le masque qu'elle redoute. Porte le masque d'une espèce devant elle et tes "
                  "coups porteront double.",
            .en = "Read every inscription. They tell the weakness and the strength of each "
                  "species, and the mask it dreads. Wear a species' mask in front of it and your "
                  "blows will strike double."},
           {.fr = "Les coffres cachent des drogues. Chacune se prend par une voie : bouche, anus, "
                  "nez ou sang. Une voie la rend inutile, une autre renforce les autres drogues. "
                  "Note tout dans un cahier.",
            .en = "The chests hide drugs. Each one is taken by a route: mouth, anus, nose or "
                  "blood. One route makes it useless, another strengthens the other drugs. Write "
                  "it all down in a notebook."},
           {.fr =
                "Le chemin commence plus bas, en zone 5. Un prêtre noir renégat y attend. Ne le "
                "fuis pas : laisse-le te frapper, et il t'emportera là où tout commence vraiment.",
            .en = "The way starts further down, in zone 5. A renegade black priest waits there. Do "
                  "not flee him: let him strike you, and he will carry you off to where it all "
                  "truly begins."},
       }},
      {2,
       1,
       {
           {.fr = "Encore un qui descend... Les anciens disent que Vashmire était une ville, "
                  "autrefois. Aujourd'hui ce n'est plus qu'un ventre de rouille et d'échos.",
            .en = "Another one coming down... The old ones say Vashmire was a city, once. Now it "
                  "is nothing but a belly of rust and echoes."},
           {.fr = "Un coffre de cette zone garde un masque. Un masque ne protège pas : il effraie. "
                  "Porte celui d'une espèce quand tu l'affrontes, et chaque coup la blessera deux "
                  "fois plus.",
            .en = "A chest in this zone holds a mask. A mask does not protect: it frightens. Wear "
                  "a species' mask when you face it, and every blow will wound it twice as deep."},
           {.fr = "Les ascenseurs relient les zones entre elles. Descends jusqu'à la zone 5. Le "
                  "prêtre noir qui s'y cache est ta seule porte vers les profondeurs.",
            .en = "The lifts link the zones to one another. Go down to zone 5. The black "
                  "priest hiding there is your only door to the depths."},
       }},
      {3,
       6,
       {
           {.fr = "Je ne vois plus, mais j'entends tes pas. Tu cherches une sortie ; il n'y en a "
                  "pas. Il n'y a qu'un chemin, et il descend.",
            .en = "I can no longer see, but I hear your steps. You are looking for a way out; "
                  "there is none. There is only one path, and it goes down."},
           {.fr = "Le prêtre noir de la zone 5 ne se vainc pas par la force. Quand il frappera, ne "
                  "crains rien : ce coup-là ne te coûtera rien. Il t'emmènera vers la voix qui "
                  "parle dans le vide.",
            .en = "The black priest of zone 5 is not beaten by force. When he strikes, fear "
                  "nothing: that blow will cost you nothing. He will take you to the voice that "
                  "speaks in the void."},
           {.fr = "Avant de partir, fouille les coffres. Une drogue mal prise peut te ruiner ; "
                  "bien prise, elle élève tes limites. Lis les inscriptions avant de goûter quoi "
                  "que ce soit.",
            .en = "Before you go, search the chests. A drug taken wrongly can ruin you; taken "
                  "rightly, it raises your limits. Read the inscriptions before you taste anything "
                  "at all."},
       }},
      {5,
       4,
       {
           {.fr = "Tu es dans la zone du renégat. Il fut l'un des nôtres avant de servir l'entité. "
                  "Il rôde dans une des salles de cette zone.",
            .en = "You are in the renegade's zone. He was one of us, before he served the entity. "
                  "He prowls one of the rooms of this zone."},
           {.fr = "Trouve-le et laisse-le frapper. Son coup ne te blessera pas ; il t'arrachera à "
                  "ces couloirs et te jettera devant l'apparition. Écoute-la : elle seule connaît "
                  "la suite.",
            .en = "Find him and let him strike. His blow will not wound you; it will tear you from "
                  "these corridors and cast you before the apparition. Listen to her: she alone "
                  "knows what comes next."},
       }},
      {6,
       3,
       {
           {.fr = "Tu reviens de chez l'apparition, je le vois à tes yeux. D'ici partent quatre "
                  "branches d'ascenseurs, vers les zones 7, 13, 19 et 25.",
            .en = "You are back from the apparition, I can see it in your eyes. From here four "
                  "lift branches lead out, towards zones 7, 13, 19 and 25."},
           {.fr = "Au bout de chaque branche dort une astrale. Parcours-les toutes, et lis chaque "
                  "mur : l'ordre et les voies y sont écrits.",
            .en = "At the end of each branch an astral sleeps. Walk them all, and read every wall: "
                  "the order and the routes are written there."},
           {.fr = "Remonte ici entre deux branches si tu te perds. Ce carrefour est le seul "
                  "endroit tranquille de toute la région.",
            .en = "Come back up here between two branches if you lose your way. This crossroads is "
                  "the only quiet place in the whole region."},
       }},
      {7,
       2,
       {
           {.fr = "Tu entends ce bourdonnement ? Ce sont les machines des anciens. Elles tournent "
                  "encore, pour personne.",
            .en = "Do you hear that hum? The machines of the old ones. They are still turning, for "
                  "no one."},
           {.fr = "Cette branche mène à la zone 12. Sur le chemin, une zone parle de l'ordre des "
                  "astrales, une autre de leur voie. Ne saute aucune inscription.",
            .en = "This branch leads to zone 12. On the way, one zone speaks of the astrals' "
                  "order, another of their route. Skip no inscription."},
       }},
      {9,
       1,
       {
           {.fr = "Les murs de cette zone savent quelque chose de l'ordre des astrales. Cherche "
                  "l'inscription qui en parle, et recopie-la mot pour mot.",
            .en = "The walls of this zone know something of the astrals' order. Find the "
                  "inscription that speaks of it, and copy it word for word."},
           {.fr = "Les autres murs ne parlent que des créatures. Ce n'est pas rien : une espèce "
                  "bien connue est une espèce à moitié vaincue.",
            .en = "The other walls speak only of the creatures. That is no small thing: a species "
                  "well known is a species half beaten."},
       }},
      {11,
       6,
       {
           {.fr = "Une inscription de cette zone dit par quelle voie se prend l'une des astrales. "
                  "Le sang ou le nez, il n'y a pas d'autre voie pour elles.",
            .en = "An inscription in this zone tells by which route one of the astrals is taken. "
                  "Blood or nose: there is no other route for them."},
           {.fr = "Ceux qui se sont trompés de voie dorment encore dans ces salles. Ne va pas les "
                  "rejoindre.",
            .en = "Those who took the wrong route still sleep in these rooms. Do not go and join "
                  "them."},
       }},
      {12,
       3,
       {
           {.fr = "Le coffre d'une astrale est caché dans cette zone. Prends-la, mais n'y goûte "
                  "pas encore.",
            .en =
                "The chest of an astral is hidden in this zone. Take it, but do not taste it yet."},
           {.fr = "Une astrale ne sert qu'à son tour. Si tu connais déjà l'ordre et que c'est la "
                  "dernière, prends-la debout dans la salle où était son coffre.",
            .en = "An astral only serves in its turn. If you already know the order and this is "
                  "the last, take it standing in the room where its chest was."},
       }},
      {13,
       2,
       {
           {.fr = "Ici commence la deuxième branche. Elle descend jusqu'à la zone 18.",
            .en = "Here the second branch begins. It goes down to zone 18."},
           {.fr = "Les créatures de cette branche sont plus fortes que celles d'en haut. Garde tes "
                  "forces, et tes drogues, pour les bons moments.",
            .en = "The creatures of this branch are stronger than those above. Save your strength, "
                  "and your drugs, for the right moments."},
       }},
      {15,
       2,
       {
           {.fr = "Un mur de cette zone dit laquelle des astrales se prend la première. Sans elle, "
                  "rien ne commence.",
            .en = "A wall of this zone tells which of the astrals is taken first. Without it, "
                  "nothing begins."},
           {.fr = "J'ai vu des voyageurs avaler ce qu'ils trouvaient sans rien lire. Leur voix "
                  "résonne encore dans les tuyaux.",
            .en = "I have seen travellers swallow whatever they found without reading a word. "
                  "Their voices still echo in the pipes."},
       }},
      {17,
       1,
       {
           {.fr = "Lis bien les inscriptions de cette zone : l'une d'elles dit comment se prend "
                  "une astrale.",
            .en = "Read the inscriptions of this zone closely: one of them tells how an astral is "
                  "taken."},
           {.fr = "Une piqûre ou une sniffette... dans la bouche des anciens, cela voulait dire le "
                  "sang ou le nez.",
            .en = "An injection or a snort... on the lips of the old ones, that meant blood or "
                  "nose."},
       }},
      {18,
       4,
       {
           {.fr = "Le coffre de cette zone renferme une astrale. Celui qui la prend au mauvais "
                  "moment ne se relève pas.",
            .en = "The chest of this zone holds an astral. Whoever takes it at the wrong moment "
                  "never gets up again."},
           {.fr = "Garde-la dans ton sac. Quand tu connaîtras l'ordre, tu sauras si c'est par elle "
                  "qu'il faut commencer.",
            .en = "Keep it in your bag. Once you know the order, you will know whether it is the "
                  "one to begin with."},
       }},
      {19,
       2,
       {
           {.fr = "La troisième branche. Elle s'enfonce jusqu'à la zone 24. L'air y est plus "
                  "lourd, les créatures plus rusées.",
            .en = "The third branch. It sinks down to zone 24. The air is heavier there, the "
                  "creatures more cunning."},
           {.fr = "Si ton moral faiblit, une drogue prise par la bonne voie peut le relever. Mais "
                  "relis tes notes avant.",
            .en = "If your morale weakens, a drug taken by the right route can lift it. But read "
                  "your notes again first."},
       }},
      {21,
       3,
       {
           {.fr = "Dans cette zone, une inscription dit à quel rang se prend l'une des astrales. "
                  "Écris-la avant de l'oublier.",
            .en = "In this zone, an inscription tells where in the order one of the astrals is "
                  "taken. Write it down before you forget it."},
           {.fr = "La mémoire ment, dans ces profondeurs. Le papier, lui, ne ment pas.",
            .en = "Memory lies, in these depths. Paper does not."},
       }},
      {23,
       2,
       {
           {.fr = "Un mur d'ici dit par quelle voie se prend une des astrales. Cherche-le.",
            .en = "A wall here tells by which route one of the astrals is taken. Find it."},
           {.fr = "Les astrales ne se boivent pas, ne se mangent pas. Souviens-t'en.",
            .en = "You neither drink nor eat an astral. Remember that."},
       }},
      {24,
       6,
       {
           {.fr = "Je sens une astrale tout près, dans un coffre de cette zone. Elle vibre comme "
                  "une corde.",
            .en = "I feel an astral close by, in a chest of this zone. It quivers like a plucked "
                  "string."},
           {.fr = "Prends-la et garde-la. Seul l'ordre juste, et la voie juste, ouvriront le "
                  "passage vers la suite.",
            .en = "Take it and keep it. Only the right order, and the right route, will open the "
                  "way onward."},
       }},
      {25,
       2,
       {
           {.fr = "La dernière branche descend jusqu'à la zone 30. Au bout, l'ultime astrale.",
            .en = "The last branch goes down to zone 30. At its end, the final astral."},
           {.fr = "On raconte que la dernière doit se prendre là où elle a dormi. Les murs de "
                  "cette branche t'en diront plus.",
            .en = "They say the last one must be taken where it slept. The walls of this branch "
                  "will tell you more."},
       }},
      {27,
       4,
       {
           {.fr = "Un mur de cette zone parle du rang d'une des astrales. Il ne t'en donnera qu'un "
                  "seul.",
            .en = "A wall of this zone tells the place of one astral in the order. It will give "
                  "you that one, and no other."},
           {.fr = "Réunis les quatre rangs, écrits dans les zones 9, 15, 21 et 27, et tu sauras "
                  "dans quel ordre avancer.",
            .en = "Gather the four places, written in zones 9, 15, 21 and 27, and you will know in "
                  "what order to go on."},
       }},
      {29,
       3,
       {
           {.fr = "Dans cette zone, une inscription donne la voie d'une des astrales. C'est la "
                  "dernière pièce du puzzle des voies.",
            .en = "In this zone, an inscription gives the route of one of the astrals. It is the "
                  "last piece of the puzzle of routes."},
           {.fr = "Tu as lu les zones 11, 17 et 23 ? Alors avec celle-ci, tu sais tout.",
            .en = "You have read zones 11, 17 and 23? Then with this one, you know everything."},
       }},
      {30,
       1,
       {
           {.fr = "Le coffre de la dernière branche est ici. Si son astrale est la dernière de "
                  "l'ordre, c'est ici même, dans la salle de son coffre, qu'il faudra la prendre.",
            .en = "The chest of the last branch is here. If its astral is the last in the order, "
                  "it is right here, in the room of its chest, that you must take it."},
           {.fr = "Alors un ascenseur s'ouvrira vers l'apparition, une dernière fois. Une erreur, "
                  "et tout recommence depuis le début.",
            .en = "Then a lift will open towards the apparition, one last time. One mistake, "
                  "and everything starts again from the beginning."},
       }},
      {102,
       7,
       {
           {.fr = "Tu as survécu aux astrales. Ton esprit voit plus loin, maintenant. Au-delà de "
                  "la zone 31 s'étendent trois branches, et au bout de chacune veille un gardien.",
            .en = "You have survived the astrals. Your mind sees further now. Beyond zone 31 "
                  "stretch three branches, and at the end of each a guardian keeps watch."},
           {.fr = "Va entendre les trois gardiens des zones 40, 49 et 58. Écoute chacun jusqu'au "
                  "bout, puis termine la conversation. Quand les trois t'auront parlé, un chemin "
                  "s'ouvrira vers la zone 59.",
            .en = "Go and hear the three guardians of zones 40, 49 and 58. Listen to each to the "
                  "end, then end the conversation. When all three have spoken to you, a way will "
                  "open towards zone 59."},
       }},
      {31,
       2,
       {
           {.fr = "Trois branches partent d'ici : vers la zone 32, vers la zone 41 et vers la zone "
                  "50. Au bout de chacune, un gardien.",
            .en = "Three branches leave from here: towards zone 32, towards zone 41 and towards "
                  "zone 50. At the end of each, a guardian."},
           {.fr = "Les créatures d'en bas frappent fort. Porte le masque de celles que tu "
                  "affrontes, si tu l'as trouvé.",
            .en = "The creatures down here strike hard. Wear the mask of those you face, if you "
                  "have found it."},
       }},
      {32,
       6,
       {
           {.fr = "Cette branche mène au premier gardien, en zone 40. La route est longue.",
            .en = "This branch leads to the first guardian, in zone 40. The road is long."},
           {.fr = "J'entends tes attributs s'user. Ménage-les : une défaite ici te renverrait tout "
                  "en haut.",
            .en = "I hear your attributes wearing thin. Spare them: a defeat here would send you "
                  "all the way back up."},
       }},
      {41,
       1,
       {
           {.fr = "Le gardien de cette branche attend en zone 49. Il parle peu, mais il dit vrai.",
            .en = "The guardian of this branch waits in zone 49. He speaks little, but he speaks "
                  "true."},
           {.fr = "Il y a longtemps, les gardiens étaient des hommes. Ils ont choisi de rester "
                  "pour avertir ceux qui descendent.",
            .en = "Long ago, the guardians were men. They chose to stay, to warn those who come "
                  "down."},
       }},
      {50,
       3,
       {
           {.fr = "La dernière branche. Le gardien de la zone 58 t'attend au bout.",
            .en = "The last branch. The guardian of zone 58 waits for you at its end."},
           {.fr = "Quand tu l'auras entendu, ainsi que les deux autres, l'ascenseur t'emmènera "
                  "vers les clefs.",
            .en = "Once you have heard him, and the other two, the lift will take you to the "
                  "keys."},
       }},
      {40,
       5,
       {
           {.fr = "Je suis le premier gardien. Je garde la mémoire de la chute : les hommes ont "
                  "creusé pour fuir la surface, et c'est dans le noir qu'ils ont prié l'entité.",
            .en = "I am the first guardian. I keep the memory of the fall: men dug down to flee "
                  "the surface, and it was in the dark that they prayed to the entity."},
           {.fr = "Mes frères veillent en zones 49 et 58. Quand tu nous auras tous entendus, "
                  "l'ascenseur te portera plus bas. Termine la conversation pour continuer.",
            .en = "My brothers keep watch in zones 49 and 58. When you have heard us all, the "
                  "lift will carry you lower. End the conversation to go on."},
       }},
      {49,
       5,
       {
           {.fr = "Je suis le second gardien. Le prêtre noir n'était qu'un homme. L'entité l'a "
                  "nourri de nos peurs, et chaque prêtre que tu croises est un morceau de lui.",
            .en = "I am the second guardian. The black priest was only a man. The entity fed him "
                  "on our fears, and every priest you meet is a piece of him."},
           {.fr = "L'entité suprême ne tremble que devant un seul masque. Tu le portes peut-être "
                  "depuis le premier jour.",
            .en = "The supreme entity trembles before one mask alone. Perhaps you have worn it "
                  "since the first day."},
           {.fr = "Va voir les autres gardiens, en zones 40 et 58, si ce n'est déjà fait. Termine "
                  "notre conversation pour repartir.",
            .en = "Go and see the other guardians, in zones 40 and 58, if you have not already. "
                  "End our conversation to set off again."},
       }},
      {58,
       5,
       {
           {.fr = "Je suis le dernier gardien. Au-delà, deux clefs ferment le passage vers la cité "
                  "des prêtres.",
            .en = "I am the last guardian. Beyond, two keys lock the way to the city of the "
                  "priests."},
           {.fr = "Termine notre conversation. Si mes frères des zones 40 et 49 t'ont déjà parlé, "
                  "l'ascenseur t'emmènera en zone 59.",
            .en = "End our conversation. If my brothers of zones 40 and 49 have already spoken to "
                  "you, the lift will take you to zone 59."},
       }},
      {59,
       5,
       {
           {.fr = "Te voici au carrefour des pièges. Deux clefs ouvrent le chemin : la Clef XI823 "
                  "dort en zone 65, la Clef TH410 en zone 71.",
            .en = "This is the crossroads of traps. Two keys open the way: Key XI823 sleeps in "
                  "zone 65, Key TH410 in zone 71."},
           {.fr = "Dans ces deux zones, chaque salle cache un coffre, et un seul est le bon. Les "
                  "autres sont piégés : les ouvrir, c'est mourir.",
            .en = "In these two zones, every room hides a chest, and only one is the right one. "
                  "The others are trapped: to open them is to die."},
           {.fr = "Les dogmes écrits dans les zones 62, 63 et 64 désignent le bon coffre de la "
                  "zone 65. Ceux des zones 68, 69 et 70 désignent celui de la zone 71.",
            .en = "The dogmas written in zones 62, 63 and 64 point to the true chest of zone 65. "
                  "Those of zones 68, 69 and 70 point to the one of zone 71."},
           {.fr = "Quand tu tiendras les deux clefs, un ascenseur t'emportera vers la zone 72. "
                  "Dessine les seize salles sur ton cahier avant d'ouvrir quoi que ce soit.",
            .en = "When you hold both keys, a lift will carry you off to zone 72. Draw the "
                  "sixteen rooms in your notebook before you open anything at all."},
       }},
      {60,
       1,
       {
           {.fr = "Cette branche mène à la zone 65. Trois dogmes sont écrits en chemin. Lis-les "
                  "tous.",
            .en = "This branch leads to zone 65. Three dogmas are written along the way. Read them "
                  "all."},
           {.fr = "Un dogme seul ne dit rien. Les trois ensemble ne laissent qu'un coffre.",
            .en = "One dogma alone says nothing. All three together leave only one chest."},
       }},
      {65,
       2,
       {
           {.fr = "Seize coffres, seize salles. Un seul renferme une clef ; les autres renferment "
                  "la mort.",
            .en = "Sixteen chests, sixteen rooms. Only one holds a key; the others hold death."},
           {.fr = "Relis les dogmes 1, 2 et 3 des zones 62 à 64. Compte les coffres autour de "
                  "chaque salle. Ne devine pas.",
            .en = "Read dogmas 1, 2 and 3 of zones 62 to 64 again. Count the chests around each "
                  "room. Do not guess."},
       }},
      {66,
       2,
       {
           {.fr = "Cette branche mène à la zone 71, et à la seconde clef. Les dogmes A, B et C "
                  "sont écrits en chemin.",
            .en = "This branch leads to zone 71, and to the second key. Dogmas A, B and C are "
                  "written along the way."},
           {.fr = "Ici, les murs suintent. Ce n'est pas de l'eau.",
            .en = "Here the walls ooze. It is not water."},
       }},
      {71,
       1,
       {
           {.fr = "Seize coffres encore. Les dogmes A, B et C des zones 68 à 70 désignent le seul "
                  "qui ne tue pas.",
            .en = "Sixteen chests again. Dogmas A, B and C of zones 68 to 70 point to the only one "
                  "that does not kill."},
           {.fr = "Si tu tiens déjà l'autre clef, celle-ci t'emportera aussitôt vers la zone 72.",
            .en = "If you already hold the other key, this one will carry you off at once to zone "
                  "72."},
       }},
      {72,
       6,
       {
           {.fr = "Voici la cité des prêtres. Trois prêtres noirs veillent au bout des trois "
                  "branches : en zone 81, en zone 90 et en zone 99.",
            .en = "This is the city of the priests. Three black priests keep watch at the ends of "
                  "the three branches: in zone 81, in zone 90 and in zone 99."},
           {.fr = "Aucune force ne les use. Ils tombent sous une suite précise de trois attaques, "
                  "sans rien entre elles. Cette suite est écrite dans les zones 75, 86 et 94.",
            .en = "No force wears them down. They fall to one exact sequence of three attacks, "
                  "with nothing in between. That sequence is written in zones 75, 86 and 94."},
           {.fr = "Quand le troisième prêtre tombera, l'ascenseur te mènera en zone 100, devant ce "
                  "qui attend au fond de tout.",
            .en = "When the third priest falls, the lift will take you to zone 100, before "
                  "what waits at the bottom of everything."},
       }},
      {81,
       3,
       {
           {.fr = "Le premier prêtre est ici. Il ne sent ni la peur ni la douleur.",
            .en = "The first priest is here. He feels neither fear nor pain."},
           {.fr = "Trois attaques, dans l'ordre écrit aux zones 75, 86 et 94, et rien d'autre "
                  "entre elles. Une erreur, et il faut tout reprendre depuis la première.",
            .en = "Three attacks, in the order written in zones 75, 86 and 94, and nothing else "
                  "between them. One mistake, and you must start again from the first."},
       }},
      {90,
       6,
       {
           {.fr = "Un prêtre noir prie dans une salle de cette zone. Sa prière nourrit l'entité.",
            .en = "A black priest prays in a room of this zone. His prayer feeds the entity."},
           {.fr = "Tu connais la suite des trois attaques ? Alors fais-le taire.",
            .en = "You know the sequence of the three attacks? Then silence him."},
       }},
      {99,
       1,
       {
           {.fr = "Le dernier prêtre t'attend dans cette zone. Si les deux autres sont déjà "
                  "tombés, sa chute ouvrira le chemin de la zone 100.",
            .en = "The last priest waits for you in this zone. If the other two have already "
                  "fallen, his fall will open the way to zone 100."},
           {.fr = "Je suis vieux, et j'ai vu descendre beaucoup de voyageurs. Aucun n'est allé "
                  "plus loin que toi.",
            .en = "I am old, and I have seen many travellers come down. None of them went further "
                  "than you."},
       }},
      {100,
       6,
       {
           {.fr = "Tu es arrivé au fond. Il n'y a plus de prêtres, plus de gardiens. Il ne reste "
                  "que moi, et ce que tu as fait.",
            .en = "You have reached the bottom. No more priests, no more guardians. There is only "
                  "me, and what you have done."},
           {.fr = "Chaque prêtre que tu as abattu a rendu sa part à l'entité. Elle n'a plus besoin "
                  "de servants : le prêtre noir et elle ne font plus qu'un.",
            .en = "Every priest you struck down gave his share back to the entity. It needs no "
                  "servants any more: it and the black priest are now one."},
           {.fr = "Tu croyais remonter vers la lumière. Tu as seulement ouvert la porte. Là-haut, "
                  "les derniers hommes s'éteignent déjà.",
            .en = "You thought you were climbing back towards the light. You have only opened the "
                  "door. Up there, the last men are already flickering out."},
           {.fr = "Termine cette conversation, et regarde ce que tu as fait naître.",
            .en = "End this conversation, and see what you have brought to life."},
       }},
      {101,
       7,
       {
           {.fr = "Approche, petite flamme. Je suis ce qui reste de ceux qui ont tenté la descente "
                  "avant toi. Pour aller plus loin, ton esprit doit s'ouvrir : il te faut les "
                  "quatre drogues astrales.",
            .en =
                "Come closer, little flame. I am what remains of those who tried the descent "
                "before you. To go further, your mind must open: you need the four astral drugs."},
           {.fr = "Elles dorment dans des coffres, au bout des quatre branches qui partent de la "
                  "zone 6 : en zone 12, en zone 18, en zone 24 et en zone 30.",
            .en = "They sleep in chests, at the ends of the four branches that leave from zone 6: "
                  "in zone 12, in zone 18, in zone 24 and in zone 30."},
           {.fr =
                "Leur ordre est écrit sur les murs des zones 9, 15, 21 et 27. La voie par laquelle "
                "chacune se prend est écrite dans les zones 11, 17, 23 et 29. Note tout.",
            .en = "Their order is written on the walls of zones 9, 15, 21 and 27. The route by "
                  "which each is taken is written in zones 11, 17, 23 and 29. Write it all down."},
           {.fr = "Une astrale prise dans le mauvais ordre, ou par la mauvaise voie, te tuera. "
                  "Garde-les sans y toucher tant que tu ne les as pas toutes.",
            .en = "An astral taken in the wrong order, or by the wrong route, will kill you. Keep "
                  "them untouched until you have them all."},
           {.fr = "Et prends la dernière là où se tenait son coffre : c'est de là, seulement, que "
                  "le passage s'ouvrira. Va, maintenant. Termine notre conversation ; l'ascenseur "
                  "te mènera en zone 6.",
            .en = "And take the last one where its chest stood: only from there will the way open. "
                  "Go, now. End our conversation; the lift will take you to zone 6."},
       }},
  };
  // Returned by reference, without a copy. The jobs queued by AjouteVoix keep references to these
  // entries and read them later, from other threads, so the table has to live until the program
  // ends and stay unchanged; being static and const gives both. A local vector returned by value
  // would leave those jobs with dangling references.
  return textes;
}

}  // namespace vash::assetgen
