#pragma once

#include <QStringList>

// What a run of a method on a latent-variable model depends on besides the
// fixed parameters (threshold, maximum count, forced variables): the y
// names, the latent variables, the centring and the scaling codes. A change
// of any of them needs a new run; the fixed ones only select again.
struct ModelOtherPara
{
    QStringList yNames;
    int maxPC = 0;
    int center = -1;
    int scale = -1;
};

ModelOtherPara makeModelOtherPara(const QStringList& yNames, int maxPC, int center, int scale);
// True when the name lists differ (length or any entry) or any code differs.
bool isModelOtherParaDiff(const ModelOtherPara& a, const ModelOtherPara& b);
