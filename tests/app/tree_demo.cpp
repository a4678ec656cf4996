// The project pane with a small project, for looking at it (not a test):
//   tree_demo [--what pane|menu|range|search|catalogue|main] [--grab FILE.png]
// "pane" shows the tree with its information page, "menu" the context menu
// of a data matrix over it, "range" the range definition dialog, "search"
// the search dialog, "catalogue" the method catalogue in a tree, "main" the
// main window with the project open and its tree in the dock.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>

#include "project/DefineRowColRangeDlg.h"
#include "app/MainWindowNew.h"
#include "nodes/io/ProjectFile.h"
#include <QDockWidget>
#include <QTemporaryDir>
#include "project/MethodsNodeProject.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/NodeTypes.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "ribbon/RibbonStyle.h"
#include "project/SearchNodeDlg.h"
#include "nodes/models/NodeModelPLS.h"

using namespace KVB::Interfaces;

namespace {

// Builds a small sample project in memory and shows one widget on it, chosen on the command line,
// until it is closed or has been saved as an image. One helper makes matrices with artificial
// peaks; main() adds sets, a model and a favourite, and only then puts the tree model and pane on
// the project, so no insertion has to be announced to a view. A pointer to the chosen widget is
// handed on to a delayed grab, which ends the event loop.
NodeMatrix* spectra(const QString& name, int n, int m, NodeBase* parent)
{
    arma::mat v(static_cast<arma::uword>(n), static_cast<arma::uword>(m));
    // A peak of height 0.3 at the middle column on a baseline rising 0.01 per row. With m = 40,
    // row 0 has 0.2 + 0.3 = 0.5 at column 20 and about 0.31 at column 28, where the exponent is
    // -1.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            v(arma::uword(i), arma::uword(j)) = 0.2 + 0.01 * i + 0.3 * std::exp(-std::pow((j - m / 2.0) / 8.0, 2));
    auto* node = new NodeMatrix(name, v, true, true, nullptr);
    arma::mat x(1, static_cast<arma::uword>(m));
    // Steps of 2 from 900: 40 columns run from 900 to 978.
    for (int j = 0; j < m; ++j)
        x(0, arma::uword(j)) = 900 + 2 * j;
    node->setX(x);
    node->resetDescription();
    parent->PushBackChildNode(node);
    return node;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new Qtitan::RibbonStyle);
    const QStringList args = QApplication::arguments();
    // Returns the word after the name, or an empty string when the name is absent or comes last,
    // so a bare "--what" falls back to the pane.
    auto option = [&](const QString& name) {
        const int i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const QString what = option(QStringLiteral("--what")).isEmpty() ? QStringLiteral("pane") : option(QStringLiteral("--what"));
    const QString grab = option(QStringLiteral("--grab"));

    // Declared before the model and window, so it is destroyed after them.
    NodeProject project(QStringLiteral("Gasoline study"));
    NodeMatrix* gasoline = spectra(QStringLiteral("gasoline"), 60, 40, &project);
    gasoline->SetNote(QStringLiteral("NIR spectra, 900-1700 nm, octane as y"));
    // Row and column numbers count from 0 and must lie inside the 60 x 40 matrix.
    auto* cal = new NodeMatrixRowSet(QStringLiteral("calibration"), gasoline, QVector<int>{0, 2, 4, 6, 8}, nullptr);
    gasoline->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(cal);
    cal->resetDescription(false);
    gasoline->GetSubNode(NodeType::FolderRowSets, true)
        ->PushBackChildNode(new NodeMatrixRowSet(QStringLiteral("validation"), gasoline, QVector<int>{1, 3, 5}, nullptr));
    gasoline->GetSubNode(NodeType::FolderColSets, true)
        ->PushBackChildNode(new NodeMatrixColSet(QStringLiteral("C-H band"), gasoline, QVector<int>{10, 11, 12}, nullptr));
    gasoline->GetSubNode(NodeType::FolderSubSets, true)
        ->PushBackChildNode(new NodeMatrixSubSet(QStringLiteral("corner"), gasoline, QVector<int>{0, 1}, QVector<int>{0, 1}, nullptr));
    spectra(QStringLiteral("tecator"), 20, 30, &project);
    project.PushBackChildNode(new NodeModelPLS(QStringLiteral("PLS octane")));
    auto* fav = project.GetSubNode(NodeType::FolderFavorites, true);
    // Refers to the row set and its matrix, so both have to exist by now.
    fav->PushBackChildNode(new NodeProjectFavorites(QString(), cal, gasoline, nullptr));
    // The cast on the first entry gives the braced list a single element type.
    for (NodeBase* n : {static_cast<NodeBase*>(gasoline), gasoline->GetSubNode(NodeType::FolderRowSets, false), fav})
        n->setExpanded(true);

    ProjectTreeModel model(&project);
    QMainWindow window;
    auto* pane = new ProjectTreePan(&window);
    pane->setModel(&model);
    window.setCentralWidget(pane);
    window.resize(360, 620);
    pane->treeView()->expand_item(cal->GetGUID());
    window.show();

    std::unique_ptr<NodeProject> catalogue;
    QTreeView catalogueView;
    ProjectTreeModel* catalogueModel = nullptr;
    // Stays on the pane window for "pane", "menu" and any unknown word, since no branch below
    // matches those.
    QWidget* shown = &window;
    if (what == QLatin1String("range")) {
        auto* dlg = new DefineRowColRangeDlg(gasoline, QString());
        dlg->resize(900, 560);
        dlg->rowEverySpin()->setValue(4);
        dlg->show();
        shown = dlg;
    } else if (what == QLatin1String("search")) {
        auto* dlg = new SearchNodeDlg(gasoline, &project, pane->treeView());
        dlg->textField()->setText(QStringLiteral("cal"));
        dlg->resize(1200, 400);
        dlg->show();
        shown = dlg;
    } else if (what == QLatin1String("main")) {
        // Static, so the directory is not removed at the end of this branch while the main window
        // still has its file open from there.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Gasoline study.nzk"));
        // The main window gets a path, not the project object, so the project is written to disk
        // first and read back.
        ProjectFile::save(&project, path);
        auto* main = new MainWindowNew(path);
        main->resize(1200, 700);
        // Finds the row set by the GUID of the object in memory, which works only if saving and
        // loading keep GUIDs.
        main->projectPane()->treeView()->expand_item(cal->GetGUID());
        shown = main;
    } else if (what == QLatin1String("catalogue")) {
        // The temporary builder is gone after this line; the pointer keeps the catalogue alive for
        // the model.
        catalogue.reset(MethodsNodeProject(false).project());
        catalogueModel = new ProjectTreeModel(catalogue.get(), &app);
        catalogueView.setModel(catalogueModel);
        catalogueView.expandAll();
        catalogueView.resize(420, 900);
        catalogueView.show();
        shown = &catalogueView;
    }

    if (!grab.isEmpty()) {
        // The delay runs once the event loop has started and leaves time for layout and painting.
        // Capturing by reference is fine because main() stays inside exec() until quit() is
        // called.
        QTimer::singleShot(400, &app, [&] {
            if (what == QLatin1String("menu")) {
                // The menu drawn beside the pane, as it opens on a right click.
                ProjectTreeView* view = pane->treeView();
                view->expand_item(gasoline->GetGUID());
                std::unique_ptr<QMenu> menu(view->createContextMenu(gasoline));
                menu->ensurePolished();
                menu->adjustSize();
                const QPixmap paneImage = window.grab();
                // popup() returns at once, where exec() would block before the menu could be
                // grabbed.
                menu->popup(window.mapToGlobal(QPoint(120, 40)));
                // Lets the menu be shown and painted before its picture is taken.
                QCoreApplication::processEvents();
                const QPixmap menuImage = menu->grab();
                // The menu is drawn at (120, 40), hence the 40 added to its height. A pane 360
                // wide and a menu 200 wide give 450, and the menu ends at 320. It fits as long as
                // the pane is at least 230 wide.
                QPixmap both(paneImage.width() + menuImage.width() - 120 + 10,
                             qMax(paneImage.height(), menuImage.height() + 40));
                both.fill(Qt::white);
                QPainter p(&both);
                p.drawPixmap(0, 0, paneImage);
                p.drawPixmap(120, 40, menuImage);
                // The painter must finish with the pixmap before the pixmap is saved.
                p.end();
                both.save(grab);
                menu->close();
            } else {
                shown->grab().save(grab);
            }
            // Ends exec() below; without --grab the program runs until its windows are closed.
            app.quit();
        });
    }
    return app.exec();
}
