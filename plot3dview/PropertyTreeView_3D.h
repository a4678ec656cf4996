#pragma once

#include "plot2d/properties/KeyedTreeView.h"

// The tree of the 3-D property dialog: Legend, x-axis, y-axis, z-axis and
// Title, then the "Scatter" row with one row per data series, which the
// dialog adds.
class PropertyTreeView_3D : public KeyedTreeView
{
    Q_OBJECT
public:
    explicit PropertyTreeView_3D(QWidget* parent = nullptr);

    StandardItem* m_legendItem;
    StandardItem* m_axisXItem;
    StandardItem* m_axisYItem;
    StandardItem* m_axisZItem;
    StandardItem* m_tittleItem;
    // Set by the dialog while the tree has a "Scatter" row.
    StandardItem* m_scatterRootItem = nullptr;

signals:
    void selectedIndexSignal(QString key);

protected:
    void announceCurrentRow(const QString& key) override { emit selectedIndexSignal(key); }
};
