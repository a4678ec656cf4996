// The SVC grid search on a two-class matrix after Start and "Find Best",
// and the PLS set-up dialog on gasoline (10 LVs, 10 consecutive segments:
// its data tab, then its cross-validation tab), grabbed to PNGs for looking
// at them (not a test):
//   modeling_demo GRID.png [PLS.png [PLS_CV.png]]
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <QListWidget>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

#include "ModelingFixtures.h"
#include "support/TestFixtures.h"
#include "modeling/ModelDlg_PLS.h"
#include "nodes/core/NodeProject.h"
#include "projectmodel/ProjectTreeModel.h"
#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/ModelParameterDlg_SVC.h"
#include "nodes/models/NodeCommandModelSVC.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: modeling_demo GRID.png [PLS.png [PLS_CV.png]]\n");
        return 2;
    }
    std::unique_ptr<NodeMatrix> matrix(twoClassMatrix());
    NodeCommandModelSVC command;
    ModelParameterDlg_SVC parameters(&command, matrix.get());
    GridSearchDialog_SVC grid(parameters.gridSetup(), &parameters);
    grid.show();
    grid.startButton()->click();
    grid.bestButton()->click();
    QApplication::processEvents();
    const bool saved = grid.grab().save(QString::fromLocal8Bit(argv[1]));
    std::printf("%s %s\n", saved ? "saved" : "could not save", argv[1]);
    if (!saved || argc < 3)
        return saved ? 0 : 1;

    NodeProject project(QStringLiteral("Demo"));
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&project);
    if (!gasoline) {
        std::fprintf(stderr, "could not read gasoline\n");
        return 1;
    }
    ProjectTreeModel tree(&project, nullptr);
    ModelDlg_PLS pls(&tree, &project);
    pls.setTreeViewCurrentIndex(tree.index(0, 0));
    pls.clickAddDataSet();
    pls.maxLVSpin()->setValue(10);
    pls.methodCombo()->setCurrentIndex(KVB::CV_Blocks);
    pls.segmentSpin()->setValue(10);
    pls.resize(820, 600);
    pls.show();
    bool ok = true;
    for (int i = 2; i < argc && i < 4; ++i) {
        pls.tabWidget()->setCurrentIndex(i == 2 ? 0 : 1);
        QApplication::processEvents();
        const bool done = pls.grab().save(QString::fromLocal8Bit(argv[i]));
        std::printf("%s %s\n", done ? "saved" : "could not save", argv[i]);
        ok = ok && done;
    }
    return ok ? 0 : 1;
}
