#pragma once

// The launchers' host lives beside the method registry, so that each method
// family can register its own launchers.
#include "params/MethodActionHost.h"
