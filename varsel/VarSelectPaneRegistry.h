#pragma once

#include <QHash>

#include <functional>

class QWidget;
class VarSelectBaseWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Which pane edits a variable-selection method: one creator per command
// type code, added by the code that brings the pane. A method without a
// pane of its own is edited by VarSelectParaWidget (create() answers it for
// every other command of the holder).
//
// Panes of the MIA methods take the SVM and kernel type of the project's
// SVM model command when the page is shown again: they declare
//   Q_INVOKABLE void setSvmAndKernelType(int svmType, int kernelType);
// and the page calls it by name.
class VarSelectPaneRegistry
{
public:
    using Creator = std::function<VarSelectBaseWidget*(KVB::Interfaces::NodeBase* holder,
                                                       KVB::Interfaces::NodeMatrix* data, QWidget* parent)>;

    static VarSelectPaneRegistry& instance();

    void add(int commandType, Creator creator);
    bool has(int commandType) const { return m_creators.contains(commandType); }
    void remove(int commandType) { m_creators.remove(commandType); }

    // The pane of the command's method, made with the holder and data: the
    // registered one, else the parameter pane. Null without a command.
    VarSelectBaseWidget* create(KVB::Interfaces::NodeBase* command, KVB::Interfaces::NodeBase* holder,
                                KVB::Interfaces::NodeMatrix* data, QWidget* parent = nullptr) const;

private:
    QHash<int, Creator> m_creators;
};
