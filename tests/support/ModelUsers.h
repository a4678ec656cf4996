#pragma once

// What a user does with a model of the main window's project, as the tests
// of how pretreated data meet models (test_making_methods, the workflow
// walk) drive it: a validation or prediction dialog of the Home page or of
// the model's menu, a transfer or update dialog of the model's menu, and the
// references they are held against. For tests linking the shell.

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include <armadillo>
#include <cmath>
#include <memory>

#include "support/BoxCatcher.h"
#include "support/DialogWatch.h"
#include "app/MainWindowNew.h"
#include "app/ModelApplyLaunchers.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/ModelTransferBaseDialog.h"
#include "predict/predictBaseDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"

namespace ModelUsers {

// The entries of the two groups, in their order.
enum NewSampleEntry { RegressionValidation, ClassificationValidation, RegressionPrediction, ClassificationPrediction,
                      ExploratoryPrediction };
enum TransferEntry { PDS, CCA, SlopeBias, Update };

inline KVB::Interfaces::NodeMatrix* tagged(const KVB::Interfaces::NodeBase* node, int folder, const QString& tag)
{
    using namespace KVB::Interfaces;
    const NodeBase* f = const_cast<NodeBase*>(node)->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false)) : nullptr;
}

// The predicted y of a validation or prediction node (empty without).
inline arma::mat predicted(const KVB::Interfaces::NodeBase* result)
{
    using namespace KVB::Interfaces;
    const NodeMatrix* m = result ? tagged(result, NodeType::FolderResults, QStringLiteral("Y Predicted")) : nullptr;
    return m ? *m->getMat() : arma::mat();
}

// The model (or transferred model) applied to samples as they are, no
// method first, as a prediction.
inline arma::mat appliedDirectly(const KVB::Interfaces::NodeBase* model, const KVB::Interfaces::NodeMatrix& samples)
{
    using namespace KVB::Interfaces;
    NodeBatchTreatment none;
    NodeBatchTreatment4NewSample run;
    run.setRequest(NewSampleRequest::Prediction);
    NodeBase* out = nullptr;
    auto* data = const_cast<NodeMatrix*>(&samples);
    const auto* transfer = qobject_cast<const NodeModelTransfer*>(model);
    const int code = transfer ? run.ModelTransfer(transfer, &none, out, data, true, {}, KVB_OrvaneDLL_Control_Data())
                              : run.Apply2Matrix(qobject_cast<const NodeModelX*>(model), &none, out, data, true, {},
                                                 KVB_OrvaneDLL_Control_Data());
    std::unique_ptr<NodeBase> result(out);
    return code == 0 ? predicted(result.get()) : arma::mat();
}

// Every result matrix of a's results folder equals b's of the same tag to
// tol (scaled); why says which does not.
inline bool sameResults(const KVB::Interfaces::NodeBase* a, const KVB::Interfaces::NodeBase* b, double tol,
                        QString* why)
{
    using namespace KVB::Interfaces;
    const NodeBase* folder = a ? const_cast<NodeBase*>(a)->GetSubNode(NodeType::FolderResults, false) : nullptr;
    if (!folder || !b) {
        *why = QStringLiteral("no results");
        return false;
    }
    int compared = 0;
    for (const NodeBase* c : folder->GetChildren()) {
        const auto* m = qobject_cast<const NodeMatrix*>(c);
        if (!m)
            continue;
        const NodeMatrix* other = tagged(b, NodeType::FolderResults, m->GetTag());
        const arma::mat& x = *m->getMat();
        if (!other || other->getMat()->n_rows != x.n_rows || other->getMat()->n_cols != x.n_cols) {
            *why = m->GetTag();
            return false;
        }
        const arma::mat& y = *other->getMat();
        const double scale = std::max(1.0, arma::abs(x).max());
        for (arma::uword i = 0; i < x.n_elem; ++i)
            if (!(std::abs(x(i) - y(i)) <= tol * scale) && !(std::isnan(x(i)) && std::isnan(y(i)))) {
                *why = QStringLiteral("%1: %2 against %3").arg(m->GetTag()).arg(x(i)).arg(y(i));
                return false;
            }
        ++compared;
    }
    *why = compared ? QString() : QStringLiteral("no result matrix");
    return compared > 0;
}

// Writes the lines of the text table source (a header, then one sample per
// line, its name first and its y second) whose names are samples into path,
// without the y column unless withOctane: new samples as a user imports them.
inline bool writeNewSamples(const QString& source, const QString& path, const QStringList& samples, bool withOctane)
{
    QFile in(source);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QList<QByteArray> lines = in.readAll().trimmed().split('\n');
    int written = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QList<QByteArray> f = lines[i].trimmed().split(',');
        const QString name = QString::fromUtf8(f.value(0)).remove(QLatin1Char('"'));
        if (i > 0 && !samples.contains(name))
            continue;
        written += i > 0 ? 1 : 0;
        if (!withOctane)
            f.removeAt(1);
        out.write(f.join(',') + '\n');
    }
    return written == samples.size();
}

// The model applied to samples as they are, as a prediction node.
inline std::unique_ptr<KVB::Interfaces::NodeBase> appliedNode(const KVB::Interfaces::NodeModelX* model,
                                                              const KVB::Interfaces::NodeMatrix& samples)
{
    using namespace KVB::Interfaces;
    NodeBatchTreatment none;
    NodeBatchTreatment4NewSample run;
    run.setRequest(NewSampleRequest::Prediction);
    NodeBase* out = nullptr;
    run.Apply2Matrix(model, &none, out, const_cast<NodeMatrix*>(&samples), true, {}, KVB_OrvaneDLL_Control_Data());
    return std::unique_ptr<NodeBase>(out);
}

// The spectra of a second instrument: its wavelengths a third of a step
// off the first one's (each value interpolated between two neighbours), a
// gain, an offset and a sloped baseline (names, GUIDs and y kept), as a new
// matrix. The shift is what a derivative does not remove.
inline KVB::Interfaces::NodeMatrix* secondInstrument(const KVB::Interfaces::NodeMatrix& first)
{
    using namespace KVB::Interfaces;
    std::unique_ptr<NodeMatrix> m(first.CloneForComputation());
    if (!m)
        return nullptr;
    const arma::mat& F = *first.getMat();
    if (F.n_cols < 2)
        return nullptr;
    arma::mat X(F.n_rows, F.n_cols);
    X.cols(0, F.n_cols - 2) = (2.0 * F.cols(0, F.n_cols - 2) + F.cols(1, F.n_cols - 1)) / 3.0;
    X.col(F.n_cols - 1) = F.col(F.n_cols - 1);
    X = 1.02 * X + 0.01;
    X.each_row() += arma::linspace<arma::rowvec>(0.0, 0.008, X.n_cols);
    if (!m->setMat(X))
        return nullptr;
    m->SetName(QStringLiteral("second instrument"));
    return m.release();
}

inline double rmse(const arma::mat& a, const arma::mat& b)
{
    return a.n_elem == b.n_elem && a.n_elem > 0 ? std::sqrt(arma::mean(arma::square(arma::vectorise(a - b))))
                                                : arma::datum::inf;
}

// With LUMETRIX_GRAB_DIR set, saves the widget there as NAME-N.png (N
// counting the grabs of the run), for looking at it.
inline void grab(QWidget* w, const QString& name)
{
    static int count = 0;
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100);
    w->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, name).arg(++count, 2, 10, QLatin1Char('0')));
}

// The window's tree with node current (as a left click leaves it), and the
// node's context menu.
inline std::unique_ptr<QMenu> menuOf(MainWindowNew& w, KVB::Interfaces::NodeBase* node)
{
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(w.treeModel()->indexOfNode(node));
    emit view->signal_leftMouseClicked();
    return std::unique_ptr<QMenu>(view->createContextMenu(node));
}

// Runs a validation or prediction entry, from the Home page or from the
// model's menu, on samples: the model is chosen (where the dialog did not
// start with it), the samples added, the dialog OK'ed. methods gets each
// method box as "[x] ", "[ ] " (unticked) or "[-] " (off) and its text, note
// what the dialog says of them. The new node under the model, or null;
// boxes the texts of the message boxes.
inline KVB::Interfaces::NodeBase* newSampleDialog(MainWindowNew& w, bool fromHome, NewSampleEntry entry,
                                                  KVB::Interfaces::NodeBase* model,
                                                  KVB::Interfaces::NodeBase* samples, QStringList* boxes,
                                                  QStringList* methods = nullptr, QString* note = nullptr)
{
    using namespace KVB::Interfaces;
    QAction* action = nullptr;
    std::unique_ptr<QMenu> menu;
    if (fromHome) {
        QAction* group = w.ribbonBar()->getPage(0)->findChild<QAction*>(QStringLiteral("newSamplesAct"));
        action = group && group->menu() ? group->menu()->actions().value(entry) : nullptr;
        w.projectPane()->treeView()->setCurrentIndex(w.treeModel()->indexOfNode(model));
    } else {
        menu = menuOf(w, model);
        for (QAction* a : menu->actions())
            if (a->menu() && a->text() == ModelApplyLaunchers::newSampleTitle())
                action = a->menu()->actions().value(entry);
    }
    boxes->clear();
    if (!action || !action->isEnabled())
        return nullptr;
    const QList<NodeBase*> before = model->GetChildren();
    DialogWatch<predictBaseDlg> watch([&](predictBaseDlg* d) {
        if (d->modelList()->count() == 0) {
            d->treeView()->setCurrentIndex(w.treeModel()->indexOfNode(model));
            d->modelAddButton()->click();
        }
        d->treeView()->setCurrentIndex(w.treeModel()->indexOfNode(samples));
        d->dataAddButton()->click();
        if (methods) {
            methods->clear();
            for (QCheckBox* box : d->methodCheckBoxes())
                *methods << (box->isChecked()    ? QStringLiteral("[x] ")
                             : box->isEnabled() ? QStringLiteral("[ ] ")
                                                : QStringLiteral("[-] "))
                                + box->text();
        }
        if (note)
            *note = d->methodsNote()->isVisibleTo(d) ? d->methodsNote()->text() : QString();
        grab(d, QStringLiteral("apply"));
        // With LUMETRIX_GRAB_DIR set, the method selection as it shows too.
        if (!qEnvironmentVariable("LUMETRIX_GRAB_DIR").isEmpty()) {
            QTimer::singleShot(300, d, [d] {
                if (QDialog* methods = d->methodDialog()) {
                    grab(methods, QStringLiteral("methods"));
                    methods->close();
                }
            });
            d->methodButton()->click();
        }
        d->okButton()->click();
    });
    BoxCatcher catcher;
    action->trigger();
    *boxes = catcher.texts + catcher.informative;
    boxes->removeAll(QString());
    if (!watch.seen())
        return nullptr;
    for (NodeBase* c : model->GetChildren())
        if (!before.contains(c))
            return c;
    return nullptr;
}

// Runs a transfer or update entry of the model's menu with master (may be
// null), slave and a prediction and a validation set (either may be null).
// The new top-level node (the transferred or updated model), or null;
// methodsText what the dialog shows of the methods.
inline KVB::Interfaces::NodeBase* transferDialog(MainWindowNew& w, TransferEntry entry,
                                                 KVB::Interfaces::NodeBase* model, KVB::Interfaces::NodeBase* master,
                                                 KVB::Interfaces::NodeBase* slave,
                                                 KVB::Interfaces::NodeBase* prediction, QStringList* boxes,
                                                 QString* methodsText = nullptr,
                                                 KVB::Interfaces::NodeBase* validation = nullptr)
{
    using namespace KVB::Interfaces;
    std::unique_ptr<QMenu> menu = menuOf(w, model);
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == ModelApplyLaunchers::transferTitle())
            action = a->menu()->actions().value(entry);
    boxes->clear();
    if (!action || !action->isEnabled())
        return nullptr;
    auto index = [&w](NodeBase* n) { return w.treeModel()->indexOfNode(n); };
    DialogWatch<ModelTransferBaseDialog> watch([&](ModelTransferBaseDialog* d) {
        if (master) {
            d->treeView(0)->setCurrentIndex(index(master));
            d->addButton(ModelTransferBaseDialog::Master)->click();
        }
        d->treeView(0)->setCurrentIndex(index(slave));
        d->addButton(ModelTransferBaseDialog::Slave)->click();
        if (prediction) {
            d->treeView(2)->setCurrentIndex(index(prediction));
            d->addButton(ModelTransferBaseDialog::Prediction)->click();
        }
        if (validation) {
            d->treeView(1)->setCurrentIndex(index(validation));
            d->addButton(ModelTransferBaseDialog::Validation)->click();
        }
        if (methodsText)
            *methodsText = d->methodsLabel()->text();
        grab(d, QStringLiteral("transfer"));
        d->okButton()->click();
        if (d->isVisible())
            d->reject();
    });
    BoxCatcher catcher;
    const int before = w.project()->GetChildren().size();
    action->trigger();
    *boxes = catcher.texts + catcher.informative;
    boxes->removeAll(QString());
    if (!watch.seen() || w.project()->GetChildren().size() != before + 1)
        return nullptr;
    return w.project()->GetChildren().last();
}

// The prediction (or validation) node a transferred or updated model got
// from the transfer dialog's prediction (validation) set.
inline KVB::Interfaces::NodeBase* predictionOf(KVB::Interfaces::NodeBase* made)
{
    using namespace KVB::Interfaces;
    for (NodeBase* c : made ? made->GetChildren() : QList<NodeBase*>())
        if (qobject_cast<NodePrediction*>(c))
            return c;
    return nullptr;
}

inline KVB::Interfaces::NodeBase* validationOf(KVB::Interfaces::NodeBase* made)
{
    using namespace KVB::Interfaces;
    for (NodeBase* c : made ? made->GetChildren() : QList<NodeBase*>())
        if (qobject_cast<NodeValidation*>(c))
            return c;
    return nullptr;
}

} // namespace ModelUsers
