// The save files, not built yet.
#include "app/subsystems.h"

void loadPlayerSettings() {}
void loadLocations() {}
void loadItems() {}
