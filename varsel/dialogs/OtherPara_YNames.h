#pragma once

#include <QStringList>

// What a run of the methods without model settings (Fisher ratio, loadings,
// stepwise MLR) depends on besides the fixed parameters: the chosen y.
struct OtherPara_YNames
{
    QStringList yNames;
};

OtherPara_YNames makeOtherPara_YNames(const QStringList& yNames);
// True when the lists differ in length or in any entry.
bool isOtherParaDiff_YNames(const OtherPara_YNames& a, const OtherPara_YNames& b);
