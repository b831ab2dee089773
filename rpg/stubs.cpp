// The role-playing steps that are not built yet.
#include "app/subsystems.h"


