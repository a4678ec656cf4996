#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QAbstractItemView;
class QListWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The rules the pretreatment and partition dialogs share about the data a
// user chooses from the project: which node may join the chosen list, how
// the list becomes one input matrix, and its sample and variable counts. The
// list holds one matrix, subset or result matrix; or one row set; or one
// column set; or one row set and one column set of the same matrix.
namespace DataChoice {

// Whether node may join the chosen entries (GUIDs, looked up under project).
bool mayAdd(const KVB::Interfaces::NodeBase* project, const QStringList& chosen, KVB::Interfaces::NodeBase* node);

// The input of the chosen entries: a matrix of the project (not owned;
// owned stays false) or a matrix converted from sets (owned). Null with
// true for one entry that is neither a matrix nor a set; false when the
// list has not one or two entries or a conversion fails.
bool prepareInput(const KVB::Interfaces::NodeBase* project, const QStringList& chosen,
                  KVB::Interfaces::NodeMatrix*& input, bool& owned);

bool countVariables(const KVB::Interfaces::NodeBase* project, const QStringList& chosen, int& n);
bool countSamplesAndYTitles(const KVB::Interfaces::NodeBase* project, const QStringList& chosen, int& n,
                            QVector<QString>& yTitles);

// The row GUIDs of the chosen data: the matrix's or the set's, or those of
// the row set of two entries. twoWithoutRowSet is set when two entries hold
// no row set.
QStringList rowGUIDs(const KVB::Interfaces::NodeBase* project, const QStringList& chosen, bool* twoWithoutRowSet);

// The chosen list as the dialogs show it: view shows the project tree, list
// the chosen entries (text, icon, GUID as Qt::UserRole), chosen their GUIDs.
// The view's current node, or null.
KVB::Interfaces::NodeBase* currentNode(const QAbstractItemView* view);
// Appends the view's current node; false without one.
bool addCurrent(const QAbstractItemView* view, QListWidget* list, QStringList& chosen);
// Takes out the list's current entry; false without one.
bool removeCurrent(QListWidget* list, QStringList& chosen);

} // namespace DataChoice
