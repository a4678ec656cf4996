#pragma once

#include <QColor>
#include <QComboBox>

// The shape chooser of the curve style panels: the fifteen Qwt symbol
// shapes, entry i selecting QwtSymbol::Style i. Each entry keeps its
// uncoloured image as user data; recolour() paints every icon's shape in a
// colour on a transparent background.
class SymbolShapeBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SymbolShapeBox(QWidget* parent = nullptr);

    void recolour(const QColor& colour);
};
