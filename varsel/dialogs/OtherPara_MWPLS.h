#pragma once

#include <QStringList>

// The moving-window PLS parameters that need a new run when they change.
struct OtherPara_MWPLS
{
    int wndSize = 0;
    QStringList yNames;
    int maxPC = 0;
    int center = 0;
    int scale = 0;
};

OtherPara_MWPLS makeOtherPara_MWPLS(int wndSize, const QStringList& yNames, int maxPC, int center, int scale);
bool isOtherParaDiff_MWPLS(const OtherPara_MWPLS& a, const OtherPara_MWPLS& b);
