#pragma once

#include <QVector>

namespace QXlsx {
class LoadDataTableModel;
}

// The six lists of marked lines of an import preview, in displayed
// coordinates: each ascending without duplicates, a row in at most one of
// the row lists and a column in at most one of the column lists. Unmarked
// rows are samples, unmarked columns X variables.
class ImportLineMarks
{
public:
    QVector<int> excludedRows;
    QVector<int> excludedCols;
    QVector<int> colNameRows;  // rows holding variable names
    QVector<int> rowNameCols;  // columns holding sample names
    QVector<int> axisRows;
    QVector<int> yCols;

    void clear();
    // Copies the lists into the model's role lists.
    void copyTo(QXlsx::LoadDataTableModel& model) const;
    // Rows and columns exchange their marks (a transposed preview).
    void transpose();

    // Marks the displayed grid of the model as a fresh reading: mostly empty
    // lines excluded, leading non-numeric lines as names.
    void autoMark(const QXlsx::LoadDataTableModel& model);

    bool operator==(const ImportLineMarks& o) const;

    // Mark-list helpers.
    static void addLine(QVector<int>& list, int line);
    static void removeLine(QVector<int>& list, int line);
    // Line i disappeared: its entry goes, higher entries move down by one.
    static void removeLineIndex(QVector<int>& list, int i);
    // A line was inserted before line i: entries >= i move up by one.
    static void shiftLineIndexes(QVector<int>& list, int i);
    // Neighbouring lines a and b exchanged places: a mark moves with its line.
    static void swapLineMark(QVector<int>& list, int a, int b);
};
