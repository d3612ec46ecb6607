// The system's picture decoder compiled into the picture target, so that the fuzzer sees its
// branches: the program's own copy takes the place of the shared library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
