#include <QApplication>
#include <QTextCodec>
#include <QTranslator>

#include "app/InitAppDlg.h"
#include "app/MainWindowNew.h"
#include "algorithms/FreedMemory.h"
#include "algorithms/OrvaneDllLanguage.h"
#include "algorithms/ThreadTurns.h"
#include "nodes/core/ReportMsg.h"
#include "ribbon/RibbonStyle.h"
#include "app/StartUp.h"
#include "app/preferenceSetting.h"
#include "nodes/settings/nodePreferenceValue.h"

// Entry of Lumetrix: process-wide state first (memory reuse, hash seed, application,
// switches, translations, style, message types), a splash while the main
// window is built, then the event loop.
int main(int argc, char** argv)
{
    // Before the application starts its display connection, whose reader
    // thread inherits it: the window answers soon after an event also while
    // a computation keeps every processor busy.
    KVB::ThreadTurns::preferShort();
    KVB::keepFreedMemory();
    qSetGlobalQHashSeed(0);
    QApplication app(argc, argv);

    auto* splash = new InitAppDlg;
    splash->show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/app.ico")));
    KVB::Interfaces::nodePreferenceValue::Instance();
    // The preferences the user stored with Ok (none on a first start).
    preferenceSetting::readStoredPreferences();
    const QString folder = QCoreApplication::applicationDirPath();
    StartUp::readAlgorithmSwitches(folder);

    QTranslator translators[3];
    const int language = StartUp::readLanguage();
    const QStringList files = StartUp::translationFiles(language);
    for (int i = 0; i < files.size(); ++i) {
        // A missing file leaves an empty translator: texts stay in English.
        translators[i].load(folder + files.at(i));
        QCoreApplication::installTranslator(&translators[i]);
    }
    KVB::OrvaneDllLanguage::Instance()->setLanguage(language);

    auto* style = new Qtitan::RibbonStyle;
    style->setTheme(Qtitan::OfficeStyle::Theme(StartUp::readTheme()));
    QApplication::setStyle(style);

    KVB::Interfaces::ReportMsg::registerMetaTypes();
    qRegisterMetaType<QStringList>("QStringList");

    const QString startFile = argc >= 2 ? QTextCodec::codecForLocale()->toUnicode(argv[1]) : QString();
    MainWindowNew window(startFile);
    window.show();
    splash->deleteLater();
    splash->close();
    return app.exec();
}
