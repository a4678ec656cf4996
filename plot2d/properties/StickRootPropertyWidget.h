#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class Property;
class QComboBox;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
class StickRootProperty;
} // namespace Interfaces
} // namespace KVB

// The panel of the "Stick" group of the property editor: names all stick
// curves from one label source, kept in the node's StickRootProperty.
// Without that record the panel is disabled.
class StickRootPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    StickRootPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, const QList<QwtPlotCurve*>& curves,
                            const QVector<QString>& titles, QWidget* parent);

    // The editor the panel belongs to: its tree rows follow the names.
    void setPropertyDialog(Property* dialog) { m_dialog = dialog; }

    QComboBox* nameBox() const { return m_name; }

private slots:
    void stickTitleComboBox();

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    QList<QwtPlotCurve*> m_curves;
    QVector<QString> m_titles;
    KVB::Interfaces::StickRootProperty* m_record = nullptr;
    Property* m_dialog = nullptr;
    QComboBox* m_name;
};
