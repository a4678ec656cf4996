#pragma once

#include "modeling/ModelMethods.h"
#include "pretreat/PretreatMethods.h"
#include "varsel/VarSelMethods.h"

// The method entries (MethodRegistry) that the batch rules, the parameter
// panels, the default-parameter editor and the range checks read, as the
// program registers them at start-up.
inline void registerMethodFamilies()
{
    registerPartitionMethods();
    registerPretreatMethods();
    registerModelMethods();
    registerVarSelMethods();
}
