// The enemy steps that are not built yet.
#include "app/subsystems.h"

void runEnemyPass() {}
void runPlayerPassWhenAlone() {}
void dumpEnemyState(JsonWriter&) {}
