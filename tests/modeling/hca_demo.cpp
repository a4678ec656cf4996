// Grabs the dendrogram of a small HCA model to a PNG, for looking at it:
//   hca_demo FILE.png
#include <QApplication>
#include <QPixmap>
#include <QSpinBox>

#include <armadillo>
#include <cstdio>

#include "algorithms/classify/Clustering.h"
#include "modeling/HCAClassifyDlg.h"
#include "modeling/mdichildHCAPlot.h"
#include "nodes/models/NodeModelClustering.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hca_demo FILE.png\n");
        return 2;
    }
    // Three groups of samples; the linkage of a Ward clustering of them.
    arma::arma_rng::set_seed(5);
    arma::mat X = arma::randn<arma::mat>(14, 3);
    X.rows(0, 4) += 2.0;
    X.rows(10, 13) -= 2.0;
    KVB::HCA::HcaParameters p;
    p.linkage = KVB::HCA::WardLinkage;
    KVB::HCA::HcaResult r;
    if (KVB::HCA::fitHca(X, p, r) != 0) {
        std::fprintf(stderr, "clustering failed\n");
        return 1;
    }
    NodeHCATreePlot tree;
    if (!tree.setLinkage(r.linkage)) {
        std::fprintf(stderr, "not a tree\n");
        return 1;
    }
    mdichildHCAPlot window(&tree);
    window.classifyDialog()->classCountBox()->setValue(3);
    window.resize(700, 480);
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
