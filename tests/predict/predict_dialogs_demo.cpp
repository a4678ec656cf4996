// The validation dialog and the PDS transfer dialog on the gasoline set,
// filled as a user fills them, grabbed to PNG (not a test):
//   predict_dialogs_demo OUTDIR
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "predict/regressionValidationDlg.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB;
using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ReportMsg::registerMetaTypes();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    NodeProject project(QStringLiteral("Gasoline"));
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&project);
    if (!gasoline)
        return 1;
    QVector<int> first, last;
    for (int i = 0; i < 10; ++i) {
        first << i;
        // The two lists do not overlap: first holds rows 0 to 9 and last holds rows 50 to 59.
        last << 50 + i;
    }
    auto* transferRows = new NodeMatrixRowSet(QStringLiteral("transfer samples"), gasoline, first, gasoline);
    auto* newRows = new NodeMatrixRowSet(QStringLiteral("new samples"), gasoline, last, gasoline);
    NodeBatchTreatment batch;
    auto* cmd = new NodeCommandModelPLS(&batch);
    cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                 CDataPretreat::ScaleNone);
    NodeBase* model = nullptr;
    // The fit uses the whole gasoline matrix, so the "new samples" picked below are also among the
    // calibration samples; the pictures show filled dialogs, not an independent validation.
    if (batch.Apply2Matrix(model, gasoline, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                           KVB_OrvaneDLL_Control_Data()) != 0 || !model)
        return 1;
    model->SetName(QStringLiteral("PLS"));
    project.PushBackChildNode(model);
    // Declared after the project and so destroyed before it; each dialog lives in its own block
    // and is gone before either.
    ProjectTreeModel treeModel(&project);

    // Makes the node current in the dialog's tree. This has to come before the click on an Add
    // button, since click() does nothing on a disabled button and the current node decides what
    // can be added.
    auto pick = [&treeModel](QTreeView* tree, NodeBase* node) {
        const QModelIndex index = treeModel.indexOfNode(node);
        tree->expand(index.parent());
        tree->setCurrentIndex(index);
    };
    {
        regressionValidationDlg dlg(&treeModel, &project);
        pick(dlg.treeView(), model);
        dlg.modelAddButton()->click();
        pick(dlg.treeView(), newRows);
        dlg.dataAddButton()->click();
        dlg.show();
        // No event loop runs here, so the pending show and layout events are handled by hand
        // before the grab.
        app.processEvents();
        dlg.grab().save(out.filePath(QStringLiteral("validation_dialog.png")));
    }
    {
        ModelTransfer_PDS_Dialog dlg(&treeModel, &project);
        pick(dlg.treeView(0), model);
        dlg.modelAddButton()->click();
        pick(dlg.treeView(0), transferRows);
        // Master and slave both take the node still current in the tree, so their rows match. Ten
        // master samples limit the LVs to 9, which leaves the default of 7 as it is.
        dlg.addButton(ModelTransferBaseDialog::Master)->click();
        dlg.addButton(ModelTransferBaseDialog::Slave)->click();
        dlg.resize(760, 560);
        dlg.show();
        app.processEvents();
        dlg.grab().save(out.filePath(QStringLiteral("pds_dialog.png")));
    }
    return 0;
}
