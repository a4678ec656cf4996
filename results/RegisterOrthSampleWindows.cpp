#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"

void registerOrthSampleWindows(WindowFactory& factory)
{
    (void)factory;
}
