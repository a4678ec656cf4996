#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class Property;
class QCheckBox;
class QComboBox;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class DotRootProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The group panel of the scatter series: point labels on or off
// ("Label Visible"), their source ("Selected Label") and, for a data plot
// that is not an internal scatter, the source of the series names. The
// dialog connects the two label controls to its label slots and keeps the
// panel while the scatter series are set up.
class DotRootPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    DotRootPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, const QVector<QString>& labelTitles,
                          const QList<QwtPlotCurve*>& curves, const QVector<QString>& nameTitles,
                          Property* dialog, QWidget* parent);

    QCheckBox* labelCheckBox() const { return m_labelCheck; }
    QComboBox* labelComboBox() const { return m_labelBox; }
    // Null where the panel has no "Scatter Name" row.
    QComboBox* nameComboBox() const { return m_nameBox; }

public slots:
    void dotTitleComboBox();

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::DotRootProperty* m_record;
    QList<QwtPlotCurve*> m_curves;
    QVector<QString> m_labelTitles;
    QVector<QString> m_nameTitles;
    Property* m_dialog;
    QCheckBox* m_labelCheck;
    QComboBox* m_labelBox;
    QComboBox* m_nameBox = nullptr;
};
