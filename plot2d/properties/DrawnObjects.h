#pragma once

#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

class PlotCurve;
class PlotPicker;
class Property;
class PropertyTreeView;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
}
} // namespace KVB

// The objects drawn on a 2-D plot (PlotCurve style 0 to 4: line, rectangle,
// ellipse, arrow, text) as the property dialog keeps them: one row each
// under "Comments" in its tree, keyed "line1", "rect2" ..., deleted from the
// tree, shown with handles while their panel is up, and written into the
// plot node (with the one-by-one marks beside them) and brought back from
// it. The dialog owns it and forwards its drawn-object members here.
class DrawnObjects
{
public:
    DrawnObjects(Property* dialog, PlotPicker* picker, PropertyTreeView* tree);

    // The objects of one style by key.
    const QMap<QString, PlotCurve*>& objects(int style) const;
    // The object with this key (and its style), or null.
    PlotCurve* find(const QString& key, int* style = nullptr) const;
    // A row under the group of the object's kind, made when absent.
    void add(PlotCurve* object);
    // The object's row goes (its group and "Comments" with the last one).
    void remove(PlotCurve* object);
    // Deletes the object of a row, every object of a group row, or all.
    void deleteViaItem(const QString& key);
    void showPanel(const QString& key);
    void showHandles(const QVector<QPointF>& points, int style, const PlotCurve* text);
    // Writes the objects (and, for data plots, the one-by-one marks) into
    // the node, in place of what it held.
    void save(KVB::Interfaces::NodeMatrixSubSetPlot* node);
    void saveMarks();
    // Brings back the objects and one-by-one marks stored in the plot node.
    void restoreMarks();
    void restoreLineObjects();
    void restoreTextObjects();

private:
    QwtPlotCurve* newHandleCurve() const;

    Property* m_dialog;
    PlotPicker* m_picker;
    PropertyTreeView* m_tree;
    // Drawn objects by kind (the PlotCurve style 0 to 4) and the number the
    // next one of each kind gets.
    QMap<QString, PlotCurve*> m_drawn[5];
    int m_drawnCounter[5] = {1, 1, 1, 1, 1};
};
