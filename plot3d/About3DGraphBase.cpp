/*
 * Defines the destructor of the 3-D graph holders' base class.
 */
#include "plot3d/About3DGraphBase.h"

About3DGraphBase::~About3DGraphBase() = default;
