#pragma once
// What the tests of the method dialogs and panes share: a project of one
// matrix with its tree model, a dialog opened on that matrix, and a catcher
// of the message boxes that answers each with OK and keeps its text.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "VarSelWindowFixtures.h"
#include "nodes/core/NodeProject.h"
#include "projectmodel/ProjectTreeModel.h"
#include "support/BoxQueue.h"

namespace VarSelDialogTest {

// With LUMETRIX_GRAB_DIR set, saves the widget as NAME.png there, for
// looking at it.
inline void grab(QWidget* w, const char* name)
{
    const QByteArray dir = qgetenv("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100);
    w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The project a dialog picks from: the matrix at the root.
struct Project
{
    explicit Project(KVB::Interfaces::NodeMatrix* data) : matrix(data)
    {
        root.PushBackChildNode(matrix);
        model.reset(new ProjectTreeModel(&root));
    }
    // A dialog with the matrix chosen.
    template <class Dialog>
    std::unique_ptr<Dialog> dialogOnData()
    {
        auto dlg = std::make_unique<Dialog>(model.get(), &root);
        dlg->setCurrentTreeIndex(model->index(0, 0, QModelIndex()));
        dlg->clickAddBtn();
        return dlg;
    }
    KVB::Interfaces::NodeProject root;
    KVB::Interfaces::NodeMatrix* matrix;
    std::unique_ptr<ProjectTreeModel> model;
};

// n samples and p variables, y the sum of variables 3..9 (regression) or two
// classes shifted along them.
inline KVB::Interfaces::NodeMatrix* smallData(int n, int p, bool classes = false)
{
    arma::arma_rng::set_seed(17);
    arma::mat X(n, p, arma::fill::randn);
    const arma::uword last = arma::uword(std::min(9, p - 1));
    arma::vec y;
    if (classes) {
        y = arma::zeros(n);
        y.tail(n / 2).fill(1);
        X.submat(arma::uword(n - n / 2), 3, arma::uword(n - 1), last) += 2.0;
    } else {
        y = arma::sum(X.cols(3, last), 1) + 0.01 * arma::randn(n);
    }
    return VarSelFixtures::makeMatrix(X, arma::mat(y), {QStringLiteral("y")});
}

// The numbers in the "Variable" column, in table order.
template <class Table>
QList<int> variableColumn(const Table* table)
{
    QList<int> out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, 0) ? table->item(r, 0)->data(Qt::DisplayRole).toInt() : -1);
    return out;
}

} // namespace VarSelDialogTest
