// The heroine's steps that are not built yet.
#include "app/subsystems.h"
