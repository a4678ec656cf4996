#pragma once

#include <QPair>
#include <initializer_list>
#include <QStringList>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class Pattern_NodeProjectInfo;

// Base of the workflow step nodes. A step node lives under the
// project-information node and holds what its step takes in (GUIDs of earlier
// steps' outputs), its own settings, and the GUIDs of what it made (its
// outputs). Method sets of a step (available methods, chosen chain, search
// results, the model batch) are batch nodes among its children, each with a
// fixed tag; the step creates them and finds them by that tag.
class Pattern_NodeBase : public NodeBase
{
    Q_OBJECT
public:
    // The step's number in the workflow, 1 to 8.
    virtual int getStepNum() const = 0;

    // The nearest project-information node above this node; while the node is
    // out of the project tree (moved into a temporary batch for a run) the
    // current one, gPattern_NodeProjectInfo.
    Pattern_NodeProjectInfo* getProjectInfoNode() const;

    // True when the step's settings differ from those its stored output was
    // made with (also when there is no output yet).
    virtual bool isSettingChanged() const { return false; }

    // GUIDs of the nodes this step made in the project, which go when the
    // step goes.
    virtual QStringList getOutputNodeGUIDs() const { return {}; }

    void ReadFromXML_Children(QDomElement& elem) override;

    // The step's search (method recommendation or parameter optimisation,
    // as the step's settings say), run by a batch whose only child is this
    // node; the results stay in the node. Runs on the runner's worker
    // thread, reports through reportMsg/reportMsg2 and honours pause and
    // cancel in control. 0 on success; the base has no search (-1).
    //
    // The search reads nothing of the project tree: it works on copies that
    // prepareSearch makes on the GUI thread before the runner starts (the
    // data it judges, the project's model command, the commands it
    // searches) and writes only into this node's own result sets. The
    // step's page calls prepareSearch before it starts the runner and
    // endSearch, which drops the copies, once the run has reported. A
    // search that was not prepared fails with a message.
    virtual int runSearch(const KVB_OrvaneDLL_Control_Data& control);
    virtual void prepareSearch() {}
    virtual void endSearch() {}

public slots:
    // Deletes the step nodes after this one (the siblings with a higher step
    // number) together with their outputs.
    void slot_deleteUI_infoFile_LaterNode();

protected:
    explicit Pattern_NodeBase(const QString& name);

    // Tag and name of each batch child the step keeps.
    virtual QList<QPair<QString, QString>> ownedBatchSpecs() const { return {}; }
    // Creates those of them that are missing (the constructor of every step
    // class calls it).
    void ensureOwnedBatches();
    // The batch child with that tag, or null.
    NodeBatchTreatment* ownedBatch(const QString& tag) const;

    // The node of that GUID in this node's tree when its type is one of types.
    NodeBase* findTyped(const QString& guid, std::initializer_list<int> types) const;
    // The project's raw data matrix: the first data matrix under the root.
    NodeBase* projectRawDataMatrix() const;
    // Two GUID lists name the same nodes (order and repeats aside).
    static bool sameGUIDs(const QStringList& a, const QStringList& b);
};

} // namespace Interfaces
} // namespace KVB
