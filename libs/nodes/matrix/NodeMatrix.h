#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrixContent.h"

namespace KVB {
namespace Interfaces {

class NodeMatrixSubSet;

// A data matrix: samples in rows, variables in columns.
//
// Around the n x m values the node keeps
//  - label rows ("column names"): L string lists of m entries, one title and
//    one GUID per list;
//  - X rows (axes): a p x m matrix, one title and one GUID per X row;
//  - name columns ("row names"): K string lists of n entries, one title and
//    one GUID per list;
//  - Y columns: an n x q matrix, one title and one GUID per Y column;
//  - one GUID per row (sample) and per column (variable);
//  - the sample class tables and a list of free-form additional information.
//
// A sample is its row GUID: every edit moves a row's GUID, names, Y values and
// values together (sorts, inserts, deletes, conversions between data and Y),
// and a column's GUID, labels and X values together. Cells that hold no
// number hold NaN; new label and name cells are empty strings.
//
// Every structural change bumps structureRevision(), which sets and other
// readers use to know that their cached row/column positions are stale, and
// emits updataModel(this). Single-cell writes of the values are announced by
// valuesModified unless setDiableEmitModifySinale() suspended that until the
// next modifyCTabValue(). Single writes of names, titles, X and Y values are
// not announced: the table that makes them rebinds itself, and code that
// changes much at once emits updataModel(node) when done.
//
// Persistence writes the values, X and Y as raw blocks of the project file
// (XMLIO::saveMatrix) and the names and GUIDs as string-table ranges; copies
// (Clone, CloneFrom) copy the members directly and keep every row, column and
// line GUID, so samples keep their identity across copies. The copy a
// computation works on (CloneForComputation) is the data alone: values, X,
// Y, names, titles, class tables and every row, column and line GUID, with
// none of the node's children (its sets, plots and the batch that made it,
// which no computation reads).
//
// The content and its structural edits are NodeMatrixContent, the edits by
// table selection NodeMatrixTableEdit, the stored form NodeMatrixXml; the
// members below forward to them where they are theirs.
class NodeMatrix : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeMatrix(const QString& name = QString(), NodeBase* parent = nullptr);
    // A matrix holding values. withRowNames gives it one name column
    // ("Sam. Name": #1, #2, ...), withColNames one label row ("Var. Name":
    // V1, V2, ...).
    NodeMatrix(const QString& name, const arma::mat& values, bool withRowNames, bool withColNames,
               NodeBase* parent = nullptr);
    ~NodeMatrix() override;

    int GetNodeType() const override { return NodeType::Matrix; }
    QString GetIconPath() const override;
    // The data alone, as a node of this class without children (see above);
    // the copy bears the node's name and a fresh node GUID.
    NodeMatrix* CloneForComputation() const override;

    // ------------------------------------------------------------ virtual operations

    // Replaces the whole content; every row, column and line gets a fresh
    // GUID. Name lists and titles are fitted to the data (missing names are
    // empty, missing titles get defaults, surplus entries are dropped); class
    // tables are taken for the Y columns whose title equals their key. Returns
    // false and changes nothing when Y has not one row per sample or X not one
    // column per variable. A non-empty name renames the node; a parent adopts
    // it; notify emits updataModel.
    virtual bool resetData(const QString& name, const arma::mat& data,
                           const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames,
                           const QVector<QString>& rowNamesTitles, const QVector<QString>& colNamesTitles,
                           const SampleClassTables& classTables,
                           const arma::mat& Y, const QVector<QString>& yTitles,
                           const arma::mat& X, const QVector<QString>& xTitles,
                           NodeBase* parent, bool notify);
    // Replaces the whole content with the given GUIDs. Every size must agree
    // and every GUID must be non-empty and unique; otherwise returns false and
    // changes nothing.
    virtual bool resetData(const QString& name, const arma::mat& data,
                           const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames,
                           const QVector<QString>& rowNamesTitles, const QVector<QString>& colNamesTitles,
                           const QStringList& rowNamesGUIDs, const QStringList& colNamesGUIDs,
                           const QStringList& rowGUIDs, const QStringList& colGUIDs,
                           const SampleClassTables& classTables,
                           const arma::mat& Y, const QVector<QString>& yTitles, const QStringList& yColGUIDs,
                           const arma::mat& X, const QVector<QString>& xTitles, const QStringList& xRowGUIDs,
                           NodeBase* parent, bool notify);

    // Value at (row, column); NaN outside the matrix.
    virtual double getMat(int row, int col) const;
    // The values; null while the node has no matrix (0 x 0).
    virtual const arma::mat* getMat() const;
    // Replaces the values. Rows and columns that still exist keep their GUID,
    // names, X and Y; added ones get fresh GUIDs, empty names and NaN X/Y.
    virtual bool setMat(arma::mat values);
    virtual bool setMat(int row, int col, double value);

    virtual double getX(int xRow, int col) const;
    virtual const arma::mat* getX() const;              // p x m, never null
    // Replaces the X rows; needs one column per variable. X rows that still
    // exist keep GUID and title.
    virtual bool setX(const arma::mat& X);
    virtual bool setX(int xRow, int col, double value);

    virtual double getY(int row, int yCol) const;
    virtual const arma::mat* getY() const;              // n x q, never null
    virtual bool setY(int row, int yCol, double value);

    virtual int getFixedRowNum() const;                 // label rows + X rows
    virtual int getFixedColNum() const;                 // name columns + Y columns

    virtual const QVector<QStringList>& getRowNames() const;
    virtual const QVector<QStringList>& getColNames() const;
    virtual bool setRowName(int row, int nameCol, const QString& name);
    virtual bool setColName(int labelRow, int col, const QString& name);

    virtual const QStringList& getColGUIDs() const;
    virtual const QStringList& getRowGUIDs() const;
    virtual const QStringList& getXrowGUIDs() const;
    virtual const QStringList& getYcolGUIDs() const;
    virtual const QStringList& getRowNamesGUIDs() const;
    virtual const QStringList& getColNamesGUIDs() const;

    virtual const QVector<QString>& getRowNamesTitles() const;
    virtual const QVector<QString>& getColNamesTitles() const;
    virtual bool setRowNamesTitle(int nameCol, const QString& title);
    virtual bool setColNamesTitle(int labelRow, const QString& title);
    virtual const QVector<QString>& getX_Title() const;
    virtual const QVector<QString>& getY_Title() const;
    virtual bool setX_Title(int xRow, const QString& title);
    virtual bool setY_Title(int yCol, const QString& title);

    virtual const SampleClassTables& getSampleClassTables() const;
    // Keeps the tables of existing Y columns only.
    virtual void setSampleClassTables(const SampleClassTables& tables);

    // Lines that label the rows (samples): name-column titles then Y titles;
    // getFixedRowNames(i) gives, for fixed column i, one text per row.
    virtual QStringList getFixedRowTitles() const;
    virtual QStringList getFixedRowNames(int fixedCol) const;
    // Lines that label the columns (variables): label-row titles then X
    // titles; getFixedColNames(i) gives, for fixed row i, one text per column.
    virtual QStringList getFixedColTitles() const;
    virtual QStringList getFixedColNames(int fixedRow) const;

    virtual bool isMatEmpty() const;                    // no value
    virtual bool isX_Empty() const;                     // no X row
    virtual arma::rowvec getRowX() const;               // first X row; empty without one

    // Fills the node with rows on the axis (may be empty), their name
    // columns and label rows; replaces what it held.
    virtual bool setMatData(const arma::mat& rows, const arma::rowvec& axis,
                            const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames);
    // Appends rows lying on axis to a node with an X axis. When the axis
    // differs from the node's first X row the node's rows are first
    // interpolated onto it (interpMatrix).
    virtual bool setMatDataX(const arma::mat& rows, const arma::rowvec& axis,
                             const QVector<QStringList>& rowNames);
    // Appends rows with the node's column count to a node without X axis.
    // Label rows beyond the node's are added; the node keeps its own labels.
    virtual bool setMatDataNoX(const arma::mat& rows, const QVector<QStringList>& colNames,
                               const QVector<QStringList>& rowNames);
    // The same three for rows that come from the sample database: each row
    // keeps the GUID of its record (guids[i] for row i), so that a record
    // copied into the matrix is known as one of its rows. A GUID that is
    // missing, empty or already a row GUID of the matrix (a record copied
    // twice) gives the row a fresh one. No names are added.
    virtual bool setMatDataFromBase(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids);
    virtual bool setMatDataFromBaseX(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids);
    virtual bool setMatDataFromBaseNoX(const arma::mat& rows, const QStringList& guids);
    // Resamples every row linearly from the first X row onto newAxis (both
    // ascending); points outside the old axis become NaN. The columns become
    // new variables: fresh GUIDs, empty labels, newAxis as the only X row.
    virtual bool interpMatrix(const arma::rowvec& newAxis);
    virtual int getMatCol() const;

    // Data columns (indices) become Y columns, appended after the existing
    // ones with their GUIDs; the title is the column's first non-empty label,
    // else its X value.
    virtual bool cTableConvertY(const QList<int>& cols);
    // Deletes the rows wholly covered by the selection, else the columns wholly
    // covered, else sets the selected cells to NaN.
    virtual bool cTableDelete(const QModelIndexList& selection);
    // Inserts count NaN rows (rows true) or columns at position (0..n or 0..m).
    virtual bool cTableInsert(int position, int count, bool rows);
    // Inserts count rows before the first wholly selected row, or columns
    // before the first wholly selected column; one per selected line when
    // count < 1.
    virtual bool cTableInsert(const QModelIndexList& selection, int count);
    virtual bool cTableAppend(int count, bool rows);
    // Stable sorts of the rows by a value column; NaN sorts last both ways.
    virtual bool cTableSortInc(int col);
    virtual bool cTableSortDec(int col);
    // Y columns (counted from the first Y column) become data columns appended
    // after the last one, keeping their GUIDs; the title becomes the label of
    // label row 0.
    virtual bool fixColYConvertData(const QList<int>& yCols);
    // Deletes the name and Y columns that hold a selected cell.
    virtual bool fixColTableDelete(const QModelIndexList& selection);
    // Inserts one name (Y) column per selected fixed column, before the first
    // selected one (at the end of the name (Y) columns when the selection lies
    // after them).
    virtual bool fixColTableInsertFixCol(const QModelIndexList& selection);
    virtual bool fixColTableAppendFixCol();
    virtual bool fixColTableInsertY(const QModelIndexList& selection);
    virtual bool fixColTableAppendY();
    // Stable sorts of the rows by a fixed column (name columns then Y
    // columns). Names compare as numbers when all of them are numbers, else
    // as text ignoring case; empty names and NaN sort last both ways.
    virtual bool fixColTableSortInc(int fixedCol);
    virtual bool fixColTableSortDec(int fixedCol);
    // Label (X) rows inserted before the first selected fixed row: count rows,
    // or one per selected row when count < 1.
    virtual bool fixRowTableInsertFixRow(const QModelIndexList& selection, int count);
    virtual bool fixRowTableAppendFixRow();
    virtual bool fixRowTableInsertX(const QModelIndexList& selection, int count);
    virtual bool fixRowTableAppendX();
    // Deletes the label and X rows that hold a selected cell.
    virtual bool fixRowTableDelete(const QModelIndexList& selection);
    virtual int getRowNamesNum() const;                 // K
    virtual int getColNamesNum() const;                 // L
    // Announces changed values (entry i of both lists names one cell) and
    // ends a suspension by setDiableEmitModifySinale.
    virtual void modifyCTabValue(const QStringList& rowGUIDs, const QStringList& colGUIDs);
    // Single-cell writes of the values are not announced until the next
    // modifyCTabValue.
    virtual void setDiableEmitModifySinale();

    // ------------------------------------------------------------ other operations

    QStringList getAdditionalInfo() const { return m_additionalInfo; }
    void setAdditionalInfo(const QStringList& info) { m_additionalInfo = info; }
    // Rewrites the node's description (name and sizes).
    virtual void resetDescription();

    int rowCount() const { return int(m_c.data.n_rows); }
    int colCount() const { return int(m_c.data.n_cols); }
    // Position of a row or column GUID, or -1. Constant time.
    int rowIndexOf(const QString& guid) const;
    int colIndexOf(const QString& guid) const;
    // Raised by every change of rows or columns (order, number, identity).
    quint64 structureRevision() const { return m_revision; }
    // Shortest text that reads back to the same number; zero keeps its sign.
    static QString numberText(double v);

    // Persistence
    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

signals:
    // The node's content changed; every view of it rebuilds.
    void updataModel(KVB::Interfaces::NodeMatrix* node);
    // Values of these cells changed (entry i of both lists names one cell;
    // two empty lists: any cells).
    void valuesModified(const QStringList& rowGUIDs, const QStringList& colGUIDs);
    // Rows (isRow true) or columns with these GUIDs were deleted.
    void signal_deletedGUIDs(QStringList deletedGUIDs, bool isRow);
    // Name or Y columns, label or X rows with these GUIDs were deleted.
    void singal_deletedFixColGUIDs(QStringList deletedGUIDs);
    void singal_deletedFixRowGUIDs(QStringList deletedGUIDs);

protected:
    void CopyContentFrom(const NodeBase* other) override;

private:
    // Keeps the description (name and sizes) current from construction on.
    void followNameInDescription();
    friend class NodeMatrixSubSet;

    // Everything the node holds besides NodeBase's fields (NodeMatrixContent).
    using Content = NodeMatrixContent;
    friend class NodeMatrixTableEdit;
    struct IndexCache;

    void adopt(Content&& c, bool notify);
    void structureChanged(bool notify = true);
    int lineIndexOf(bool rows, const QString& guid) const;
    static arma::uvec toPositions(const QVector<int>& v);
    // Row order of a stable sort by numbers or texts (see fixColTableSortInc).
    static QVector<int> stableOrder(int n, const QVector<double>* numbers, const QStringList* texts,
                                    bool increasing);

    Content m_c;
    QStringList m_additionalInfo;
    quint64 m_revision = 0;
    bool m_suspendCellSignals = false;
    mutable IndexCache* m_index = nullptr;  // GUID -> position, rebuilt on demand
};

} // namespace Interfaces
} // namespace KVB
