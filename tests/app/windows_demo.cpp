// A new PLS project as a user makes it, for looking at the result (not a
// test): imports tests/data/gasoline.csv through the file-type chooser and
// the table import, opens the matrix with a double-click in the tree,
// plots it from the tree's "Plot > Line", and grabs the screen after each
// step:
//   windows_demo OUTDIR
// writes OUTDIR/01-import.png ... 08-ctrl-n.png.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "import/LoadDataSelectFileTypeDlg.h"
#include "app/MainWindowNew.h"
#include "support/ModalDriver.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonStyle.h"
#include "import/loadDataFromExcelDlg2.h"

using namespace KVB::Interfaces;

namespace {

// Plays a user's session on the main window with synthetic clicks and keys, saving the whole
// screen into this directory after each step. Answers to dialogs are queued before the call that
// opens them, because that call waits for the dialog to close; the context menu is handled
// likewise by a timer. The steps depend on each other: the import supplies the matrix that is then
// opened and plotted. The directory must be set before the first grab.
QString g_out;

void shot(const QString& name)
{
    QCoreApplication::processEvents();
    // Time for repaints and for windows that have just opened to reach the screen.
    QTest::qWait(300);
    // Window 0 is the entire screen, so menus and dialogs, which are windows of their own, are in
    // the picture too.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(g_out).filePath(name));
}

QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Right-clicks node in the tree, opens the "Plot" sub-menu, grabs the screen
// and chooses entry.
void plotFromMenu(ProjectTreeView* view, NodeBase* node, const QString& entry, const QString& shotName)
{
    view->expand_item(node->GetGUID());
    // The click point comes from the current index, so expand_item() has to leave the node
    // current.
    const QPoint at = view->visualRect(view->currentIndex()).center();
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, because the grab below runs the event loop and another tick would enter
        // this code again.
        poll.stop();
        for (QAction* a : menu->actions()) {
            if (!a->menu() || a->menu()->title() != QLatin1String("Plot"))
                continue;
            // The Right key acts on the active action, so the entry is made active before the key
            // opens its sub-menu.
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu* sub = a->menu();
            for (QAction* b : sub->actions())
                if (b->text() == entry)
                    sub->setActiveAction(b);
            // Taken while the entry is highlighted; Return then triggers that same entry.
            shot(shotName);
            QTest::keyClick(sub, Qt::Key_Return);
            return;
        }
        // Without a "Plot" entry the menu is closed, so that it does not stay open and hold up the
        // click.
        menu->close();
    });
    poll.start();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new Qtitan::RibbonStyle);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(g_out);

    MainWindowNew w;
    w.move(0, 0);
    w.resize(1400, 900);
    (void)QTest::qWaitForWindowExposed(&w, kPatientMs);

    ModalDriver driver;
    // Answers are used in the order they are queued: file-type chooser, file dialog, table import.
    driver.then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        chooser->typeCombo()->setCurrentIndex(1);
        chooser->accept();
    });
    driver.thenFile(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    driver.then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg2*>(d);
        // Columns count from 0, so this is the second one; it must be selected before "Y" is
        // clicked.
        dlg->previewTable()->selectColumn(1);
        QTest::mouseClick(buttonWithText(dlg, QStringLiteral("Y")), Qt::LeftButton);
        shot(QStringLiteral("01-import.png"));
        QTest::mouseClick(buttonWithText(dlg, QStringLiteral("OK")), Qt::LeftButton);
    });
    w.newProject_PLS();
    shot(QStringLiteral("02-after-import.png"));

    NodeMatrix* matrix = nullptr;
    // There is no break, so the last matrix among the children wins.
    for (NodeBase* c : w.project()->GetChildren())
        if (auto* m = qobject_cast<NodeMatrix*>(c))
            matrix = m;
    if (!matrix)
        return 1;
    ProjectTreeView* view = w.projectPane()->treeView();
    view->expand_item(matrix->GetGUID());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->visualRect(view->currentIndex()).center());
    shot(QStringLiteral("03-matrix-tab.png"));

    // Queued before the menu is used, as choosing "Line" opens this dialog; picture 04 is
    // therefore taken before 05.
    driver.then([](QWidget* d) {
        shot(QStringLiteral("05-line-dialog.png"));
        d->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    plotFromMenu(view, matrix, QStringLiteral("Line"), QStringLiteral("04-plot-menu.png"));
    QTest::qWait(500);
    shot(QStringLiteral("06-line-plot.png"));

    // The page is looked up by its object, so its position in the ribbon does not matter.
    w.ribbonBar()->setCurrentPage(w.ribbonBar()->indexOfPage(w.plotRibbonPage()));
    shot(QStringLiteral("07-plot-page.png"));
    w.ribbonBar()->setCurrentPage(0);

    // A shortcut reaches its window only while that window is active.
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    shot(QStringLiteral("08-ctrl-n.png"));
    return 0;
}
