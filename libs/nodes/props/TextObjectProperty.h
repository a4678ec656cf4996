#pragma once

#include <QPointF>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// A text drawn on a 2-D plot, as stored with the plot: font family, point size
// and style, anchor point in plot coordinates, the size of the text box in
// pixels (as a point: width, height) and the text.
class TextObjectProperty : public PropertyBase
{
public:
    TextObjectProperty();
    TextObjectProperty(const QString& family, int pointSize, int style, const QPointF& anchor,
                       const QPointF& boxSize, const QString& text);

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString fontFamily = QStringLiteral("Arial");
    int fontPointSize = 10;
    int fontStyle = 0; // QFont::Style
    QPointF anchor;
    QPointF boxSize;
    QString text;
};

} // namespace Interfaces
} // namespace KVB
