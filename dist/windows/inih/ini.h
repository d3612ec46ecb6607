/* The settings reader's INI parser for the Windows build, with the interface and the default
   behaviour of Debian's libinih (whose source the archive does not always serve): sections,
   "name = value" or "name: value", comments after ';' or '#' at the start of a line and after
   " ;" within one, continuation lines that start with blanks, a UTF-8 byte order mark. */
#ifndef VASH_INI_H
#define VASH_INI_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returns nonzero to go on; zero marks the line as an error. */
typedef int (*ini_handler)(void* user, const char* section, const char* name, const char* value);

/* 0 when every line was understood, else the number of the first line that was not. */
int ini_parse_file(FILE* file, ini_handler handler, void* user);

#ifdef __cplusplus
}
#endif

#endif
