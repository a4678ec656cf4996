#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

#include "app/MethodActionHost.h"

class QAction;
class QMenu;
class QObject;
class ModelTransferBaseDialog;
namespace KVB::Interfaces {
class NodeBase;
class NodeBatchTreatment;
} // namespace KVB::Interfaces

// The launchers of what is done with a stored model of the project: its
// validation with new samples that carry reference values, its prediction
// of new samples, and its transfer to another instrument (PDS, CCA, slope
// and bias) or update with transfer samples. The Home page offers them as
// two menus; the model node's context menu offers the same entries, the
// ones that cannot take that model disabled, and their dialogs start with
// the model chosen.
class ModelApplyLaunchers
{
    Q_DECLARE_TR_FUNCTIONS(ModelApplyLaunchers)
public:
    // Makes the actions, parented to the host's window.
    explicit ModelApplyLaunchers(MethodActionHost& host);

    // The Home page's entries: validation and prediction of new samples, and
    // model transfer and update.
    QList<QAction*> newSampleActions() const { return m_newSample.home; }
    QList<QAction*> transferActions() const { return m_transfer.home; }
    // The model node's two sub-menus ("Validation and Prediction", "Model
    // Transfer"), each entry enabled only when its dialog takes the model.
    QList<QAction*> modelMenuActions(const KVB::Interfaces::NodeBase* model) const;

    // The texts of the two groups.
    static QString newSampleTitle();
    static QString transferTitle();

    // Each runs one transfer or update dialog; an accepted choice runs in the
    // background runner on copies of the chosen sets with a copy of the
    // model, and the transferred or updated model joins the project. With
    // preselect, the tree's current model starts chosen once the pane was
    // clicked.
    static void runPDS(MethodActionHost& host, bool preselect);
    static void runCCA(MethodActionHost& host, bool preselect);
    static void runSlopeBias(MethodActionHost& host, bool preselect);
    static void runUpdate(MethodActionHost& host, bool preselect);

private:
    struct Entry
    {
        QString text;
        QString icon;
        // Runs the entry's dialog; the action, when one triggered it, lends the
        // dialog its look.
        std::function<void(MethodActionHost&, bool, QObject*)> run;
        std::function<bool(const KVB::Interfaces::NodeBase*)> takes;
    };
    struct Group
    {
        QList<Entry> entries;
        QList<QAction*> home;
        QMenu* treeMenu = nullptr;
        QList<QAction*> tree;
    };

    void build(MethodActionHost& host, Group& group, const QString& title);
    // Chooses the tree's current node in a transfer dialog's model list.
    static void preselectModel(MethodActionHost& host, ModelTransferBaseDialog& dialog);
    // The run after an accepted transfer dialog: command is the transfer or
    // update command (null: its parameters were refused), already in batch.
    static void runTransfer(MethodActionHost& host, ModelTransferBaseDialog& dialog,
                            KVB::Interfaces::NodeBatchTreatment& batch, KVB::Interfaces::NodeBase* command,
                            bool useMaster);
    static void calculationFailed(const QString& reason = QString());

    Group m_newSample;
    Group m_transfer;
};
