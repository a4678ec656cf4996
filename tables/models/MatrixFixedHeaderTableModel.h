#pragma once

#include "tables/models/MatrixTableModel.h"

// The frozen header tables of a matrix, seen along their header lines: the
// fixed rows above the values (lines are rows: label rows, then X rows, one
// column per variable) and the fixed columns left of them (lines are
// columns: name columns, then Y columns, one row per sample). The first
// lines hold texts, the others numbers. Cells are read from and written to
// the node on every request; an edit rebinds the table and tells every view
// of the node (updataModel).
class MatrixFixedHeaderTableModel : public MatrixTableModel
{
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setNodeMatrix(KVB::Interfaces::NodeMatrix* node);

    bool cutSelection(const QModelIndexList& selection);
    bool paste(QStringList lines, const QModelIndexList& selection);
    bool pasteBlock(QStringList lines, int topRow, int leftColumn);

    bool findIllegalCells(QModelIndexList& out) const;
    bool setTextAt(const QModelIndexList& cells, const QString& text);

    QModelIndex rangeFindNext(const QModelIndex& start, double min, double max) const;
    bool replaceAt(const QModelIndex& index, const QStringList& texts);
    bool replaceAll(const QStringList& texts);

protected:
    MatrixFixedHeaderTableModel(Qt::Orientation lines, QObject* parent);

    QStringList headerTitles(Qt::Orientation orientation) const override;
    // True for a line (row or column, by orientation) that holds texts.
    bool isTextLine(int line) const;
    // Whether a block of pasted lines is refused before anything is written.
    virtual bool refusesPaste(const QStringList& lines) const;
    // Rebinds and tells the other views of the node.
    void announce();

    bool m_bulk = false;

private:
    // Texts of the text lines: label rows or name columns.
    const QVector<QStringList>& textLines() const;
    int lineOf(const QModelIndex& index) const;
    int placeOf(const QModelIndex& index) const;

    // Qt::Vertical: the lines are rows (the fixed rows); Qt::Horizontal:
    // they are columns (the fixed columns).
    const Qt::Orientation m_lines;
};
