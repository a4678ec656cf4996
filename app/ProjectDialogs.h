#pragma once

#include <QCoreApplication>

class QObject;
class MainWindowNew;
namespace KVB::Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
} // namespace KVB::Interfaces

// The dialogs the main window's commands open on its project: the report,
// the default parameters, the batches (create, modify, apply), the model
// modify dialog, the preferences, the import of nodes from another project
// file and the import of a folder's files into a matrix. Each runs modally;
// what it adds is then shown in the project tree. trigger is the object
// whose signal started the command: a dialog opened from an action takes
// the action's icon (and for some its text as title). The texts keep the
// window's translation context.
class ProjectDialogs
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowNew)

public:
    explicit ProjectDialogs(MainWindowNew& window);

    void report(QObject* trigger);
    void defaultParameters(QObject* trigger);
    // The batch dialogs need a project; a batch given is chosen at the start.
    void newBatch(QObject* trigger);
    void modifyBatch(KVB::Interfaces::NodeBatchTreatment* batch, QObject* trigger);
    void applyBatch(KVB::Interfaces::NodeBatchTreatment* batch, QObject* trigger);
    void modifyModel(KVB::Interfaces::NodeBase* model);
    void preferences(QObject* trigger);
    // Asks for a project file and imports chosen top-level nodes of it.
    void importNodesFromFile(QObject* trigger);
    // Adds the files of a folder to a matrix the user chooses, or to a new
    // "Data" matrix that joins the project only when it received data.
    void loadFolder(QObject* trigger);
    // The same folder import into the given matrix.
    void addFolderToMatrix(KVB::Interfaces::NodeMatrix* matrix);

private:
    MainWindowNew& m_window;
};
