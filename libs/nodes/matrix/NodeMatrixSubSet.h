#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// Chosen rows and columns of a data matrix (its parent matrix), read live:
// the set stores the GUIDs of its rows and columns, never values, and maps
// them to the parent's current positions through a cache that is rebuilt
// whenever the parent's rows or columns change. So the set keeps reading the
// same samples and variables after the parent was sorted or had lines
// inserted; lines deleted from the parent drop out of the set.
//
// A set shows every label row, X row, name column and Y column of its
// parent; its fixed rows are the parent's label rows then X rows, its fixed
// columns the parent's name columns then Y columns.
//
// Kinds: a subset chooses rows and columns; a row set (NodeMatrixRowSet)
// chooses rows and shows all the parent's columns; a column set
// (NodeMatrixColSet) chooses columns and shows all rows. "All" lines follow
// the parent live (lines the parent gains appear). Chosen lines keep the
// order they were given in; the set's own sorts reorder them without
// touching the parent.
//
// Deriving (plot nodes): a plot node is a set with plot settings. Pass the
// kind to a protected constructor (it does not attach the node: the derived
// constructor appends itself to its parent node once it is whole), override
// GetNodeType, and call the base's Save2XML_Content/ReadFromXML_Content,
// CopyContentFrom, RemapNodeGUIDs and UpdateNodeGUID2NodePtr from the
// overrides. parentChanged() runs whenever the parent announced a change
// (the default emits signal_updateView(this)); the deletion signals are
// forwarded as they come.
//
// Not thread-safe: a set and its parent are read and changed on one thread
// at a time, like the rest of the tree.
class NodeMatrixSubSet : public NodeBase
{
    Q_OBJECT
public:
    enum class Kind { SubSet = 0, RowSet = 1, ColSet = 2 };

    explicit NodeMatrixSubSet(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixSubSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& rowGUIDs,
                     const QStringList& colGUIDs, NodeBase* parent = nullptr);
    // Positions (0-based) in the parent; those outside it are ignored.
    NodeMatrixSubSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& rows,
                     const QVector<int>& cols, NodeBase* parent = nullptr);
    ~NodeMatrixSubSet() override;

    int GetNodeType() const override { return NodeType::SubSet; }
    QString GetIconPath() const override;
    Kind kind() const { return m_kind; }

    // ------------------------------------------------------------ reading
    virtual NodeMatrix* getParentMatrix() const;
    virtual int getMatRowNum() const;
    virtual int getMatColNum() const;
    virtual int getFixedRowNum() const;     // parent's label rows + X rows
    virtual int getFixedColNum() const;     // parent's name columns + Y columns
    // Value at (set row, set column); NaN outside.
    virtual double getMatData(int row, int col) const;
    // Fixed row r at set column c: a label, or an X value in shortest
    // round-trip form.
    virtual QString getFixedRowHead(int fixedRow, int col) const;
    // Set row r in fixed column c: a name, or a Y value in shortest
    // round-trip form.
    virtual QString getFixedColHead(int row, int fixedCol) const;
    virtual double getX(int xRow, int col) const;
    virtual double getY(int row, int yCol) const;
    // GUIDs of the set's rows and columns, in the set's order.
    virtual QStringList getRowGUIDs() const;
    virtual QStringList getColGUIDs() const;
    // Smallest and largest finite value of a line of the set (NaN and
    // infinities are skipped). False, with min and max untouched, when the
    // line has none.
    virtual bool getMatDataRowMinMax(int row, double& min, double& max) const;
    virtual bool getMatDataColMinMax(int col, double& min, double& max) const;
    virtual bool getMatDataMinMax(double& min, double& max) const;
    virtual bool getX_MinMax(int xRow, double& min, double& max) const;     // over the set's columns
    virtual bool getY_MinMax(int yCol, double& min, double& max) const;     // over the set's rows

    // Stable sorts of the set's own row order by a set column, or by a fixed
    // column (name columns then Y columns); the parent is not changed. NaN and
    // empty names sort last both ways.
    virtual bool cTabSortInc(int col);
    virtual bool cTabSortDec(int col);
    virtual bool fixColTabSortInc(int fixedCol);
    virtual bool fixColTabSortDec(int fixedCol);

    // A new stand-alone matrix with the set's rows and columns, their names,
    // X and Y, the same row, column and line GUIDs, the parent's titles, class
    // tables and additional information. Owned by the caller; null when the
    // set has no parent or memory runs out.
    virtual NodeMatrix* Convert2Matrix() const;
    // Rewrites the description (source matrix and size).
    virtual void resetDescription(bool flag);

    // Position in the parent of a set row / set column, or -1.
    virtual int parentRow(int row) const;
    virtual int parentCol(int col) const;

    // Persistence
    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

signals:
    // The set's content changed; views of it rebuild.
    void signal_updateView(KVB::Interfaces::NodeMatrixSubSet* set);
    // Rows (isRow true) or columns of the set were deleted from the parent.
    void signal_deletedGUIDs(QStringList deletedGUIDs, bool isRow);
    // Name or Y columns, label or X rows of the parent were deleted.
    void singal_deletedFixColGUIDs(QStringList deletedGUIDs);
    void singal_deletedFixRowGUIDs(QStringList deletedGUIDs);

protected:
    // For the "all" dimension of a row or column set the list is ignored.
    NodeMatrixSubSet(Kind kind, const QString& name, NodeMatrix* parentMatrix, const QStringList& rowGUIDs,
                     const QStringList& colGUIDs);
    NodeMatrixSubSet(Kind kind, const QString& name, NodeMatrix* parentMatrix, const QVector<int>& rows,
                     const QVector<int>& cols);

    void CopyContentFrom(const NodeBase* other) override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;
    // Points the set at another matrix (null detaches it).
    void setParentMatrix(NodeMatrix* matrix);
    virtual void parentChanged();

private:
    struct Cache;
    bool refresh() const;                    // brings the cache up to date; false without parent
    void attach(NodeMatrix* matrix);         // points at matrix, keeping the stored GUID
    bool sortRows(const QVector<double>* numbers, const QStringList* texts, bool increasing);
    bool sortByColumn(int col, bool increasing);
    bool sortByFixedColumn(int fixedCol, bool increasing);
    bool lineMinMax(bool ofRows, int line, int source, double& min, double& max) const;

    Kind m_kind = Kind::SubSet;
    QPointer<NodeMatrix> m_parentMatrix;
    QString m_parentGUID;
    // Chosen lines, in the set's order. For "all" lines the list is an
    // optional order (after a sort); lines it does not name follow in the
    // parent's order.
    QStringList m_rowGUIDs;
    QStringList m_colGUIDs;
    mutable Cache* m_cache = nullptr;
};

} // namespace Interfaces
} // namespace KVB
