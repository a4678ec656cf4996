#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

class AreaProperty;
class BarProperty;
class DotProperty;
class LineProperty;
class StickProperty;

// Style of one item of a combined plot: how the item is drawn (0 line,
// 1 scatter, 2 stick, 3 area, 4 bar) and one style record per way of
// drawing, so that switching back and forth keeps each style.
class SuperProperty : public PropertyBase
{
public:
    enum Style { Line = 0, Scatter = 1, Stick = 2, Area = 3, Bar = 4 };

    SuperProperty();
    SuperProperty(const SuperProperty& other);
    ~SuperProperty() override;

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int style() const { return m_style; }
    // Values outside 0 to 4 are ignored.
    void setStyle(int style);
    // The record of that way of drawing (a LineProperty, DotProperty,
    // StickProperty, AreaProperty or BarProperty); null outside 0 to 4.
    PropertyBase* getProperty(int style) const;

    LineProperty* lineProperty() const { return m_line; }
    DotProperty* dotProperty() const { return m_dot; }
    StickProperty* stickProperty() const { return m_stick; }
    AreaProperty* areaProperty() const { return m_area; }
    BarProperty* barProperty() const { return m_bar; }

protected:
    void saveParts(QDomDocument& doc, QDomElement& element) const override;
    void readParts(const QDomElement& element) override;

private:
    int m_style = Line;
    LineProperty* m_line;
    DotProperty* m_dot;
    StickProperty* m_stick;
    AreaProperty* m_area;
    BarProperty* m_bar;
};

} // namespace Interfaces
} // namespace KVB
