#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class ProjectTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class NodeMatrixSubSet;
} // namespace Interfaces
} // namespace KVB

// The row and column ranges of the project tree's menu: "Copy Range" keeps
// the row sets, column sets and subsets of a matrix (or one set) as their
// positions in the source matrix, "Paste Range" makes the same sets under
// another matrix of that size, and "Range Define" makes one set from typed
// row and column ranges. Changes of the tree go through the view, which then
// reveals the new sets.
class TreeRangeClipboard
{
    Q_DECLARE_TR_FUNCTIONS(ProjectTreeView)
public:
    // A row, column or subset range of the range clipboard: the set's name
    // and its 0-based row and column positions in the source matrix.
    struct RangeRecord
    {
        QString name;
        QVector<int> rows;
        QVector<int> cols;
    };

    explicit TreeRangeClipboard(ProjectTreeView* view)
        : m_view(view)
    {
    }

    int copiedRowCount() const { return m_copiedRows; }
    int copiedColCount() const { return m_copiedCols; }
    const QVector<RangeRecord>& rowRanges() const { return m_rowRanges; }
    const QVector<RangeRecord>& colRanges() const { return m_colRanges; }
    const QVector<RangeRecord>& subsetRanges() const { return m_subRanges; }

    // "Copy Range" on a matrix or a set.
    void copy(KVB::Interfaces::NodeBase* node);
    // "Paste Range" on a matrix.
    void paste(KVB::Interfaces::NodeBase* node);
    // "Range Define" on a matrix (or a set, for its parent matrix).
    void define(KVB::Interfaces::NodeBase* node);

private:
    // Adds a set to its folder under matrix with a name unique there.
    static bool addSet(KVB::Interfaces::NodeMatrix* matrix, int folderType, KVB::Interfaces::NodeMatrixSubSet* set);

    ProjectTreeView* m_view;
    int m_copiedRows = 0;
    int m_copiedCols = 0;
    QVector<RangeRecord> m_rowRanges;
    QVector<RangeRecord> m_colRanges;
    QVector<RangeRecord> m_subRanges;
};
