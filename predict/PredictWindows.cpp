#include "predict/PredictWindows.h"

#include "app/base/WindowFactory.h"

void registerPredictWindows(WindowFactory& factory)
{
    Q_UNUSED(factory);
}
