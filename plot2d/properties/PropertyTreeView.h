#pragma once

#include "plot2d/properties/KeyedTreeView.h"

class Property;
class StandardItem;

// The tree of the parts of a 2-D plot in its property dialog. It starts
// with the five fixed rows Canvas, Legend, x-axis, y-axis and Title; the
// dialog adds the series groups, the series and the drawn objects. Every
// row is a StandardItem whose key is its Qt::UserRole data; the signals
// carry the key of the current row.
class PropertyTreeView : public KeyedTreeView
{
    Q_OBJECT
public:
    explicit PropertyTreeView(Property* parent);


    // ---- rows, reached by the dialog
    StandardItem* m_canvasItem;
    StandardItem* m_legendItem;
    StandardItem* m_axisXItem;
    StandardItem* m_axisYItem;
    StandardItem* m_tittleItem;
    StandardItem* m_spectrogramItem = nullptr;
    StandardItem* m_lineRoot = nullptr;
    StandardItem* m_areaRoot = nullptr;
    StandardItem* m_dotRoot = nullptr;
    StandardItem* m_stickRoot = nullptr;
    StandardItem* m_barRoot = nullptr;
    // Drawn objects: the "Comments" row and its groups by kind.
    StandardItem* m_objectsRoot = nullptr;
    StandardItem* m_objLineRoot = nullptr;
    StandardItem* m_objArrowRoot = nullptr;
    StandardItem* m_objTextRoot = nullptr;
    StandardItem* m_objRectRoot = nullptr;
    StandardItem* m_objEllipseRoot = nullptr;

signals:
    void selectedIndex(QString key);

protected:
    void announceCurrentRow(const QString& key) override { emit selectedIndex(key); }
};
