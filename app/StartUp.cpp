/*
 * Reads start-up choices from two places: setting.ini in the program folder fills the algorithm
 * globals, while the per-user settings give language and theme. Each value has a default, so a
 * missing file or key still gives a usable result.
 */
#include "app/StartUp.h"

#include <QSettings>
#include <QStringList>

#include "algorithms/OrvaneDLLSwitches.h"

void StartUp::readAlgorithmSwitches(const QString& programFolder)
{
    QSettings ini(programFolder + QStringLiteral("/setting.ini"), QSettings::IniFormat);
    // The core count keeps its low 16 bits; each flag is on only for 1.
    gOpenMP_core_num = quint16(ini.value(QLatin1String(KVB::kSettingCoreNum), 0).toUInt());
    gCalculate_x_residual = ini.value(QLatin1String(KVB::kSettingXResidual), 0).toInt() == 1;
    // Unlike the residual flag this one is on when the key is missing; a stored 2 turns it off.
    gHotellingT2_limit_F = ini.value(QLatin1String(KVB::kSettingT2LimitF), 1).toInt() == 1;
}

int StartUp::readLanguage()
{
    return QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).value(QStringLiteral("language"), 0).toInt();
}

QStringList StartUp::translationFiles(int language)
{
    if (language == 0)
        return {QStringLiteral("/orvaneqt_zh.qm"), QStringLiteral("/orvaneqtnodes_zh.qm"), QStringLiteral("/qt_zh_CN.qm")};
    return {QStringLiteral("/orvaneqt_en.qm"), QStringLiteral("/orvaneqtnodes_en.qm")};
}

int StartUp::readTheme()
{
    // The default 6 is Office2010Blue in RibbonWindow's table.
    return QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).value(QStringLiteral("RibbonStyleThemeID"), 6).toInt();
}
