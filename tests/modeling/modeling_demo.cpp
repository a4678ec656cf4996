// The SVC grid search on a two-class matrix after Start and "Find Best",
// grabbed to a PNG for looking at it (not a test):
//   modeling_demo FILE.png
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "ModelingFixtures.h"
#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/ModelParameterDlg_SVC.h"
#include "nodes/models/NodeCommandModelSVC.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: modeling_demo FILE.png\n");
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
    return saved ? 0 : 1;
}
