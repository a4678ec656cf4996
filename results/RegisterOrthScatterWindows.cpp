#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"

void registerOrthScatterWindows(WindowFactory& factory)
{
    (void)factory;
}
