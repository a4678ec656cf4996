#pragma once

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

#include "modeling/ModelDataPanel.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
}
}

// What a data-set panel of a model set-up dialog may hold and what it
// stands for: one matrix or subset, or a row set with a column set of the
// same matrix, looked up by GUID under the root node. A matrix converted
// from sets is kept as long as this object, so every matrix handed out
// stays valid until it goes.
class ModelDataSelection
{
public:
    explicit ModelDataSelection(KVB::Interfaces::NodeBase* rootNode);
    ~ModelDataSelection();

    KVB::Interfaces::NodeBase* findNode(const QString& guid) const;
    // The node under the panel tree's cursor, or null.
    static KVB::Interfaces::NodeBase* currentNode(const ModelDataPanel& panel);

    // Lists the node under the cursor; false when there is none.
    bool addCurrent(ModelDataPanel& panel) const;
    // Takes the current list item out; false when there is none.
    bool removeCurrent(ModelDataPanel& panel) const;
    // Enables Add when the node under the cursor may join the list.
    void updateAddButton(ModelDataPanel& panel) const;
    // The size the list would have with the node under the cursor added.
    bool candidateSize(const ModelDataPanel& panel, int& rows, int& cols) const;

    // The node whose record describes the listed data, with joining added
    // where given (MakingMethods::listedSource); null for nothing.
    const KVB::Interfaces::NodeBase* source(const ModelDataPanel& panel,
                                            const KVB::Interfaces::NodeBase* joining = nullptr) const;

    // The listed data as one matrix (null when a single listed node is
    // neither matrix nor subset); false when the list cannot make one.
    bool matrix(const ModelDataPanel& panel, KVB::Interfaces::NodeMatrix*& out);
    bool rowsAndYTitles(const ModelDataPanel& panel, int& rows, QVector<QString>& yNames) const;
    bool columns(const ModelDataPanel& panel, int& cols) const;

private:
    KVB::Interfaces::NodeBase* m_rootNode = nullptr;
    std::vector<std::unique_ptr<KVB::Interfaces::NodeMatrix>> m_converted;
};
