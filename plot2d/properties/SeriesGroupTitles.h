#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Property;
class QGridLayout;
class QStandardItem;
class QWidget;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
}
} // namespace KVB

// What the group panels of the property editor share: the titles a name box
// entry stands for, renaming the series of a group in the plot and in the
// editor's tree, and the panels' common frame.
class SeriesGroupTitles
{
public:
    // The titles of name box entry k: k = 0 ("No.") running numbers, else
    // label source k - 1 of the plotted rows (row/column type 0) or columns
    // (type 1). Asked of the dialog when there is one.
    static QStringList titles(const Property* dialog, KVB::Interfaces::NodeMatrixSubSetPlot* node, int entry);
    // Curve i takes titles[i] as its title and as the text of its tree row
    // (found by the curve's GUID); curves beyond the titles keep theirs.
    static void rename(const QList<QwtPlotCurve*>& curves, const QStringList& titles, const Property* dialog);
    // Every row of the dialog's tree by its key.
    static QHash<QString, QStandardItem*> rowsByKey(const Property* dialog);
    // The key row's text becomes `text`; the key moves into the row's data
    // first, so renaming keeps it.
    static void setRowText(QStandardItem* row, const QString& text);
    // One untitled group box holding a grid (column 1 stretching) above a
    // stretch, without margins; returns the grid.
    static QGridLayout* frame(QWidget* panel);
};
