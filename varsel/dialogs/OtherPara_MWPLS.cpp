/*
 * Builds and compares moving-window PLS records; the members are filled by position, so the
 * argument order must follow the struct.
 */
#include "varsel/dialogs/OtherPara_MWPLS.h"

OtherPara_MWPLS makeOtherPara_MWPLS(int wndSize, const QStringList& yNames, int maxPC, int center, int scale)
{
    return OtherPara_MWPLS{wndSize, yNames, maxPC, center, scale};
}

bool isOtherParaDiff_MWPLS(const OtherPara_MWPLS& a, const OtherPara_MWPLS& b)
{
    return a.wndSize != b.wndSize || a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center
           || a.scale != b.scale;
}
