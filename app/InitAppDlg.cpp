/*
 * Sizes a frameless dialog to the splash picture in the program folder and paints that picture as
 * its background through a style sheet, so picture and window have the same size.
 */
#include "app/InitAppDlg.h"

#include <QCoreApplication>
#include <QPixmap>

InitAppDlg::InitAppDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QPixmap splash(folder + QStringLiteral("/res/splash.png"));
    setFixedSize(splash.size());
    setStyleSheet(QStringLiteral("QDialog{background-image: url(%1/res/splash.png); \t\tbackground-position: center "
                                 "center; \t\tbackground-repeat: repeat;}")
                      .arg(folder));
    setWindowTitle(tr("Orvane"));
}
