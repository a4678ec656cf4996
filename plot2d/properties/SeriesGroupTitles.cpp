#include "plot2d/properties/SeriesGroupTitles.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/SeriesExtractor.h"
#include "qwtext/GuidTag.h"

using KVB::Interfaces::NodeMatrixSubSetPlot;

QStringList SeriesGroupTitles::titles(const Property* dialog, NodeMatrixSubSetPlot* node, int entry)
{
    QStringList out;
    if (!node)
        return out;
    const bool byColumns = node->getPlotRowColType() == 1;
    if (dialog) {
        if (byColumns)
            dialog->colScatterLabels(out, entry - 1);
        else
            dialog->rowScatterLabels(out, entry - 1);
    } else {
        const SeriesExtractor series(node);
        if (byColumns)
            series.columnLabels(out, entry - 1);
        else
            series.rowLabels(out, entry - 1);
    }
    return out;
}

QHash<QString, QStandardItem*> SeriesGroupTitles::rowsByKey(const Property* dialog)
{
    QHash<QString, QStandardItem*> rows;
    if (!dialog || !dialog->propertyTree())
        return rows;
    QList<QStandardItem*> pending{dialog->propertyTree()->itemModel()->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* parent = pending.takeLast();
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem* row = parent->child(r);
            if (!row)
                continue;
            rows.insert(PropertyTreeView::keyOf(row->index()), row);
            pending << row;
        }
    }
    return rows;
}

void SeriesGroupTitles::setRowText(QStandardItem* row, const QString& text)
{
    if (!row)
        return;
    if (!row->data(Qt::UserRole).isValid())
        row->setData(row->text(), Qt::UserRole);
    row->setText(text);
}

void SeriesGroupTitles::rename(const QList<QwtPlotCurve*>& curves, const QStringList& titles, const Property* dialog)
{
    const QHash<QString, QStandardItem*> rows = rowsByKey(dialog);
    // Matched by position: a label source shorter than the group renames
    // only the curves it has titles for.
    const int n = std::min(curves.size(), titles.size());
    for (int i = 0; i < n; ++i) {
        QwtPlotCurve* curve = curves.at(i);
        if (!curve)
            continue;
        curve->setTitle(titles.at(i));
        setRowText(rows.value(QwtExt::getGUID(curve)), titles.at(i));
    }
}

QGridLayout* SeriesGroupTitles::frame(QWidget* panel)
{
    auto* box = new QGroupBox(panel);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addStretch();
    return grid;
}
