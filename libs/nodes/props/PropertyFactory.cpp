/*
 * Maps type keys to functions that create the matching record. load() takes the key from an
 * element, creates a default record through create() and lets that record read its own fields. The
 * table is built once and is read-only afterwards. A new record class must be entered in it, or
 * its saved records come back as null.
 */
#include "nodes/props/PropertyFactory.h"

#include <QHash>

#include <memory>

#include "nodes/props/PropertyBase.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/DotRootProperty2.h"
#include "nodes/props/DotRootPropertyPrediction.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineObjectProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/props/Scatter3DProperty.h"
#include "nodes/props/ScatterLegendProperty_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "nodes/props/StickProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "nodes/props/SuperProperty.h"
#include "nodes/props/Surface3DProperty.h"
#include "nodes/props/TextObjectProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/props/axisYProperty.h"
#include "nodes/props/axisYProperty_3D.h"
#include "nodes/props/axisZProperty_3D.h"

namespace KVB {
namespace Interfaces {

namespace {
using Creator = PropertyBase* (*)();

// Gives the record classes creators of one signature, so that their addresses fit in one table; T
// needs a public default constructor and must derive from PropertyBase.
template <class T>
PropertyBase* make()
{
    return new T;
}

// Each key must equal what typeKey() of its class returns. With a different key, load() would
// either not find the saved type or create a record whose readFrom() rejects the element.
const QHash<QString, Creator>& creators()
{
    // A function-local static is filled on first use, so the table is ready even for a caller that
    // runs during static initialisation.
    static const QHash<QString, Creator> table = [] {
        QHash<QString, Creator> t;
        // The base class has an entry too, since it can be saved as a record of its own, with a
        // type but no fields.
        t.insert(QStringLiteral("PropertyBase"), &make<PropertyBase>);
        t.insert(QStringLiteral("AreaProperty"), &make<AreaProperty>);
        t.insert(QStringLiteral("AreaRootProperty"), &make<AreaRootProperty>);
        t.insert(QStringLiteral("BarProperty"), &make<BarProperty>);
        t.insert(QStringLiteral("BarRootProperty"), &make<BarRootProperty>);
        t.insert(QStringLiteral("CanvasProperty"), &make<CanvasProperty>);
        t.insert(QStringLiteral("DotProperty"), &make<DotProperty>);
        t.insert(QStringLiteral("DotRootProperty"), &make<DotRootProperty>);
        t.insert(QStringLiteral("DotRootProperty2"), &make<DotRootProperty2>);
        t.insert(QStringLiteral("DotRootPropertyPrediction"), &make<DotRootPropertyPrediction>);
        t.insert(QStringLiteral("InternalScatterColProperty"), &make<InternalScatterColProperty>);
        t.insert(QStringLiteral("LegendProperty"), &make<LegendProperty>);
        t.insert(QStringLiteral("LineObjectProperty"), &make<LineObjectProperty>);
        t.insert(QStringLiteral("LineProperty"), &make<LineProperty>);
        t.insert(QStringLiteral("LineRootProperty"), &make<LineRootProperty>);
        t.insert(QStringLiteral("MarkOneByOneProperty"), &make<MarkOneByOneProperty>);
        t.insert(QStringLiteral("PlotTittleProperty"), &make<PlotTittleProperty>);
        t.insert(QStringLiteral("PlotTittleProperty_3D"), &make<PlotTittleProperty_3D>);
        t.insert(QStringLiteral("Scatter3DProperty"), &make<Scatter3DProperty>);
        t.insert(QStringLiteral("ScatterLegendProperty_3D"), &make<ScatterLegendProperty_3D>);
        t.insert(QStringLiteral("ScatterProperty_3D"), &make<ScatterProperty_3D>);
        t.insert(QStringLiteral("ScatterRootProperty_3D"), &make<ScatterRootProperty_3D>);
        t.insert(QStringLiteral("StickProperty"), &make<StickProperty>);
        t.insert(QStringLiteral("StickRootProperty"), &make<StickRootProperty>);
        t.insert(QStringLiteral("SuperProperty"), &make<SuperProperty>);
        t.insert(QStringLiteral("Surface3DProperty"), &make<Surface3DProperty>);
        t.insert(QStringLiteral("TextObjectProperty"), &make<TextObjectProperty>);
        t.insert(QStringLiteral("axisXProperty"), &make<axisXProperty>);
        t.insert(QStringLiteral("axisXProperty_3D"), &make<axisXProperty_3D>);
        t.insert(QStringLiteral("axisYProperty"), &make<axisYProperty>);
        t.insert(QStringLiteral("axisYProperty_3D"), &make<axisYProperty_3D>);
        t.insert(QStringLiteral("axisZProperty_3D"), &make<axisZProperty_3D>);
        return t;
    }();
    return table;
}
} // namespace

// The caller owns the new record. Keys are compared exactly, including case, so "axisXProperty" is
// found and "AxisXProperty" gives null.
PropertyBase* PropertyFactory::create(const QString& typeKey)
{
    const Creator c = creators().value(typeKey, nullptr);
    return c ? c() : nullptr;
}

PropertyBase* PropertyFactory::load(const QDomElement& element)
{
    // Held by a unique_ptr because readFrom() may throw; the half-read record is then deleted
    // through the virtual destructor while the exception goes on to the caller.
    std::unique_ptr<PropertyBase> p(create(element.attribute(QStringLiteral("type"))));
    if (!p)
        return nullptr;
    p->readFrom(element);
    // Ownership passes to the caller only once all fields have been read.
    return p.release();
}

QStringList PropertyFactory::knownTypes()
{
    QStringList keys = creators().keys();
    // QHash returns its keys in no fixed order, so sorting makes the list the same on each call.
    // The sort goes by character code, which puts the keys starting with a small "axis" after
    // those starting with a capital.
    keys.sort();
    return keys;
}

} // namespace Interfaces
} // namespace KVB
