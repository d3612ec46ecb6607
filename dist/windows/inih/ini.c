/*
 * Reads an INI stream line by line into one fixed buffer, cuts each line in place with NUL bytes
 * and hands the pieces to the caller's handler. The section and the last name are copied out,
 * because the next fgets overwrites the buffer they came from. A bad line or a handler returning
 * zero does not stop the reading; the first such line's number is kept and returned at the end.
 */
#include "ini.h"

#include <ctype.h>
#include <string.h>

enum { LIGNE_MAX = 200, NOM_MAX = 50 };

static char* SansBlancsDevant(const char* s) {
  while (*s && isspace((unsigned char)*s)) s++;
  return (char*)s;
}

static char* SansBlancsDerriere(char* s) {
  char* p = s + strlen(s);
  while (p > s && isspace((unsigned char)p[-1])) *--p = '\0';
  return s;
}

/* The first of `chars` in s, or an inline comment (';' after a blank), or the end of s. */
static char* Cherche(char* s, const char* chars) {
  /* A ';' ends the text only right after a blank: "a;b ;c" stops at the second one. */
  int blanc = 0;
  while (*s && (!chars || !strchr(chars, *s)) && !(blanc && *s == ';')) {
    blanc = isspace((unsigned char)*s);
    s++;
  }
  return s;
}

static void Copie(char* dest, const char* src, size_t taille) {
  strncpy(dest, src, taille - 1);
  dest[taille - 1] = '\0';
}

int ini_parse_file(FILE* file, ini_handler handler, void* user) {
  char ligne[LIGNE_MAX];
  char section[NOM_MAX] = "";
  char precedent[NOM_MAX] = "";
  int numero = 0;
  int erreur = 0;
  while (fgets(ligne, sizeof ligne, file)) {
    numero++;
    char* debut = ligne;
    if (numero == 1 && (unsigned char)debut[0] == 0xEF && (unsigned char)debut[1] == 0xBB &&
        (unsigned char)debut[2] == 0xBF)
      debut += 3;
    const int continuation = debut != SansBlancsDevant(debut);
    debut = SansBlancsDerriere(SansBlancsDevant(debut));
    if (*debut == ';' || *debut == '#' || *debut == '\0') continue;
    /* An indented line continues the last name, which goes to the handler again with the new text
       as its value. A section header empties precedent, so no name carries over into the next
       section. */
    if (continuation && *precedent) {
      *Cherche(debut, NULL) = '\0';
      SansBlancsDerriere(debut);
      if (!handler(user, section, precedent, debut) && !erreur) erreur = numero;
    } else if (*debut == '[') {
      char* fin = Cherche(debut + 1, "]");
      if (*fin == ']') {
        *fin = '\0';
        Copie(section, debut + 1, sizeof section);
        *precedent = '\0';
      } else if (!erreur) {
        erreur = numero;
      }
    } else {
      char* fin = Cherche(debut, "=:");
      if (*fin == '=' || *fin == ':') {
        *fin = '\0';
        char* nom = SansBlancsDerriere(debut);
        char* valeur = SansBlancsDevant(fin + 1);
        *Cherche(valeur, NULL) = '\0';
        SansBlancsDerriere(valeur);
        Copie(precedent, nom, sizeof precedent);
        if (!handler(user, section, nom, valeur) && !erreur) erreur = numero;
      } else if (!erreur) {
        erreur = numero;
      }
    }
  }
  return erreur;
}
