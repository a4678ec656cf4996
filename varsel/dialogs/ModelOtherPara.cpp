/*
 * Builds the record of model settings and compares two of them field by field, stopping at the
 * first difference found.
 */
#include "varsel/dialogs/ModelOtherPara.h"

ModelOtherPara makeModelOtherPara(const QStringList& yNames, int maxPC, int center, int scale)
{
    ModelOtherPara r;
    r.yNames = yNames;
    r.maxPC = maxPC;
    r.center = center;
    r.scale = scale;
    return r;
}

bool isModelOtherParaDiff(const ModelOtherPara& a, const ModelOtherPara& b)
{
    return a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center || a.scale != b.scale;
}
