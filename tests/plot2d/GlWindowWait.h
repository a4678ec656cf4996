#pragma once

#include "support/Patience.h"

// The 3-D views draw through Mesa's software renderer. With the whole suite
// running side by side, each on its own X server, a GL window can take far
// longer than QTest's default five seconds to be mapped, or to draw again
// over what it covered; waiting longer changes nothing a test checks.
constexpr int kSlowExposeMs = kPatientMs;
