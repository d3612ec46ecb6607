/* Preloaded into the game in the sanitizer builds: libraries are never unloaded before the
 * program ends. SDL unloads the GL driver when it quits; the driver's lifetime allocations are
 * then held only by an unmapped module, and LeakSanitizer, which can no longer see it, reports
 * them (240 bytes from Mesa's software driver). Kept loaded, they stay reachable, so every other
 * leak is still reported. */
#include <stddef.h>

int dlclose(void* module) {
  (void)module;
  return 0;
}
