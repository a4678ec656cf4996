#include "app/UserGuideDocument.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "algorithms/OrvaneDllLanguage.h"

QString UserGuideDocument::path()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString zh = folder + QStringLiteral("/UserGuid/zh/Lumetrix_Help.pdf");
    if (KVB::OrvaneDllLanguage::Instance()->isChinese() && QFileInfo(zh).isFile())
        return zh;
    return folder + QStringLiteral("/UserGuid/Lumetrix_Help.pdf");
}

bool UserGuideDocument::open()
{
    // The desktop may report success for a file that is not there, so the
    // file is looked for first.
    const QString file = path();
    return QFileInfo(file).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
