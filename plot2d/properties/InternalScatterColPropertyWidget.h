#pragma once

#include <QWidget>

class ColorButton;
class Property;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QwtPlot;
class QwtPlotCurve;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class InternalScatterColProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The panel of one scatter series of a result plot whose points carry a
// class value: the symbol of the whole series and, when the series has
// class values, "Different Symbol to each Sample" with the Y column giving
// the classes ("Dependent Variable y"). Two panels of one plot can be
// linked so that they make the same choices (the *Syn slots).
class InternalScatterColPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    InternalScatterColPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, SymbolCurve* symbolCurve,
                                     QwtPlot* plot, Property* dialog, QWidget* parent);

    SymbolCurve* symbolCurve() const { return m_symbolCurve; }
    QGroupBox* symbolGroup() const { return m_symbolGroup; }
    // Null without class values.
    QComboBox* columnComboBox() const { return m_columnBox; }
    QCheckBox* differentShapeCheckBox() const { return m_differentCheck; }
    QComboBox* shapeComboBox() const { return m_shapeBox; }
    QSpinBox* sizeSpinBox() const { return m_sizeBox; }
    ColorButton* brushButton() const { return m_brushButton; }
    ColorButton* penButton() const { return m_penButton; }
    QCheckBox* colorSyncCheckBox() const { return m_syncCheck; }

signals:
    void symbolSizeChangeSignal(int size);
    void symbolColChanged(int index);
    void showDifferenceShape(int state);

public slots:
    void showDifferenceShapeCheckBox(int state);
    void symbolSizeChange();
    void symbolStyleChange();
    void symbolBrushChange();
    void symbolPenChange();
    void symbolPenAndBrushColorSame();
    void symbolColCombobox(int index);
    void symbolColComboboxSyn(int index);
    void showDifferenceShapeSyn(int state);

private:
    // Gives the symbol curve column `index` of its matrix's Y as classes;
    // false (nothing given) when there is no such column.
    bool setClassColumn(int index);
    // A new symbol for the wrapped curve from the record.
    void applySymbol();
    void replot();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::InternalScatterColProperty* m_record = nullptr;
    SymbolCurve* m_symbolCurve;
    QwtPlotCurve* m_curve = nullptr;
    QwtPlot* m_plot;
    Property* m_dialog;
    QGroupBox* m_symbolGroup = nullptr;
    QComboBox* m_shapeBox = nullptr;
    QSpinBox* m_sizeBox = nullptr;
    ColorButton* m_brushButton = nullptr;
    ColorButton* m_penButton = nullptr;
    QCheckBox* m_syncCheck = nullptr;
    QComboBox* m_columnBox = nullptr;
    QCheckBox* m_differentCheck = nullptr;
};
