// Empty defaults for the steps of a level start that other folders carry
// out and have not built yet. Each is weak: the owner's own definition, once
// linked, is the one that runs, and until then the step does nothing.
#include "world/level.h"
#if __has_include("rpg/shop.h")
#include "rpg/shop.h"
#else
void restockShop();
#endif

#define WEAK_DEFAULT __attribute__((weak))

