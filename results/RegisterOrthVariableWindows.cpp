#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"

void registerOrthVariableWindows(WindowFactory& factory)
{
    (void)factory;
}
