// The central area of the main window with the step buttons and the start
// page, for looking at them (not a test):
//   shell_demo [--step N] [--validation] [--size WxH] [--grab FILE.png]
#include <QApplication>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWebView>

#include "app/MdiChildStartPage.h"
#include "app/StepButtonGroup.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

// Builds a splitter with the step buttons on the left and a tab widget on the right, then runs
// until the window is closed or, with --grab, until a picture has been saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // Gives the word after name, or an empty string when name is absent or comes last, so "--step
    // 5" gives "5".
    auto option = [&](const QString& name) {
        const int i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const bool validation = args.contains(QStringLiteral("--validation"));
    KVB::Interfaces::Pattern_NodeProjectInfo info(QStringLiteral("Pattern Info"), validation ? 4 : 2);

    QSplitter window(Qt::Horizontal);
    window.setChildrenCollapsible(false);
    // A splitter takes in widgets created as its children, so the order of creation is the order
    // from left to right.
    auto* steps = new StepButtonGroup(info.getProject_Pattern(), &window);
    auto* tabs = new QTabWidget(&window);
    tabs->tabBar()->hide();
    auto* background = new QWidget;
    background->setStyleSheet(QStringLiteral("background-image: url(%1/res/background.png); \t\t"
                                             "background-position: center center; \t\tbackground-repeat: repeat;")
                                  .arg(QCoreApplication::applicationDirPath()));
    tabs->addTab(background, QStringLiteral("Background Page"));
    auto* start = new MdiChildStartPage;
    tabs->addTab(start, QStringLiteral("Start Page"));
    // With the tab bar hidden, the page shown is chosen here: 1 is the start page, 0 the
    // background.
    tabs->setCurrentIndex(1);
    steps->showEighthButton(validation);
    steps->slot_setCurrentStep(option(QStringLiteral("--step")).isEmpty() ? 3 : option(QStringLiteral("--step")).toInt());

    const QStringList size = option(QStringLiteral("--size")).split(QLatin1Char('x'));
    // "800x600" splits into two parts and is used; a missing option leaves one empty part, giving
    // 1100 x 720.
    window.resize(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(1100, 720));
    window.show();

    const QString grab = option(QStringLiteral("--grab"));
    if (!grab.isEmpty()) {
        auto* view = start->findChild<QWebView*>();
        // The lambdas may hold references to locals because main stays in exec() until quit(). A
        // failed load also emits loadFinished, so the picture is saved then too.
        QObject::connect(view, &QWebView::loadFinished, &app, [&] {
            QTimer::singleShot(300, &app, [&] {
                window.grab().save(grab);
                app.quit();
            });
        });
    }
    return app.exec();
}
