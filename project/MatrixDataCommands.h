#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <armadillo>

class ProjectTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
} // namespace Interfaces
} // namespace KVB

// The project tree's menu commands on the values of a data matrix or a set:
// check for values that are not finite numbers and replace them, write the
// values as a text file, and gather the rows that go to the sample database.
// A node of any other kind is left alone. The file dialogs and their error
// boxes have the view as parent.
class MatrixDataCommands
{
    Q_DECLARE_TR_FUNCTIONS(ProjectTreeView)
public:
    explicit MatrixDataCommands(ProjectTreeView* view)
        : m_view(view)
    {
    }

    // "Check Data Invalidity": a set's replacements go into its parent matrix.
    void checkData(KVB::Interfaces::NodeBase* node);
    // "Save as txt File" / "Save as csv File": asks for the file (filter and
    // extension) and writes the node with separator between the cells.
    void exportToFile(KVB::Interfaces::NodeBase* node, const QString& filter, const QString& extension,
                      const QString& separator);
    // "Add to Database": the node's rows, under a row of the X values when it
    // has an X axis, and the rows' GUIDs. False for a node that is neither a
    // matrix nor a set.
    static bool databaseRows(KVB::Interfaces::NodeBase* node, arma::mat* data, QStringList* rowGUIDs, bool* hasX);

private:
    ProjectTreeView* m_view;
};
