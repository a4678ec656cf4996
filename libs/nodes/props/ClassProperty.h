#pragma once

#include <QColor>
#include <QString>

namespace KVB {
namespace Interfaces {

// One class of a sample class table: the class value a Y column holds for
// its samples, the name shown for it, and how its points are drawn.
struct ClassProperty
{
    QString name;
    int classValue = 0;
    QColor color;
    int style = 0;   // symbol style number of the plots

    bool operator==(const ClassProperty& o) const
    {
        return name == o.name && classValue == o.classValue && color == o.color && style == o.style;
    }
    bool operator!=(const ClassProperty& o) const { return !(*this == o); }
};

} // namespace Interfaces
} // namespace KVB
