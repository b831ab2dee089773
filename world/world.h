#pragma once
#include "app/subsystems.h"
