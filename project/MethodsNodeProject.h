#pragma once

#include <QObject>

namespace KVB {
namespace Interfaces {
class NodeProject;
}
} // namespace KVB

// The method catalogue: a project tree of its own that lists
// every pretreatment, variable-selection and model method as a command node
// with default parameters, grouped into folders. Dialogs that let the user
// pick methods show it through a ProjectTreeModel.
//
// The catalogue object does not own the tree: the caller takes project()
// and deletes it when done (typically deleting the catalogue object at once).
class MethodsNodeProject : public QObject
{
    Q_OBJECT
public:
    // storedDefaults: the HCA, K-means, KNN, SVC, MLR and SVR commands are
    // copies of the stored default nodes (NodeDefultValue) instead of
    // commands with the library's defaults.
    explicit MethodsNodeProject(bool storedDefaults, QObject* parent = nullptr);

    KVB::Interfaces::NodeProject* project() const { return m_project; }
    void setName(const QString& name);

private:
    KVB::Interfaces::NodeProject* m_project = nullptr;
};
