// The attack exchange, not built yet.
#include "app/subsystems.h"

void runAttackExchange() {}
void dumpAttackState(JsonWriter&) {}
