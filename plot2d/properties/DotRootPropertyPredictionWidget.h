#pragma once

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;

namespace KVB {
namespace Interfaces {
class DotRootPropertyPrediction;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The point-label panel of prediction and validation plots: labels on or
// off ("Label Visible") and one label source per sample set. Its window
// builds it into the dialog's panel area and connects signal_labelChanged()
// to its plot items, which read the check box (object name "labelCheck")
// and the boxes ("labelColumn1", "labelColumn2").
class DotRootPropertyPredictionWidget : public QWidget
{
    Q_OBJECT
public:
    DotRootPropertyPredictionWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, const QVector<QString>& titles1,
                                    const QVector<QString>& titles2, const QString& caption1,
                                    const QString& caption2, QWidget* parent);

    QCheckBox* labelCheckBox() const { return m_labelCheck; }
    QComboBox* labelComboBox1() const { return m_box1; }
    QComboBox* labelComboBox2() const { return m_box2; }

signals:
    void signal_labelChanged();

public slots:
    void slot_checkbox();
    void slot_combobox1();
    void slot_combobox2();

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::DotRootPropertyPrediction* m_record;
    QVector<QString> m_titles1;
    QVector<QString> m_titles2;
    QCheckBox* m_labelCheck;
    QComboBox* m_box1;
    QComboBox* m_box2;
};
