#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

namespace KVB {
namespace Interfaces {

// Visitor over the stored fields of a style record.
//
// Every record lists its fields once, in declaration order, through
// PropertyBase::visitFields; writing to and reading from XML both walk that
// list. The limits given with a number are the values a record may hold in a
// file: the writer clamps into them, the reader refuses anything outside.
class PropertyFields
{
public:
    virtual ~PropertyFields();

    virtual void field(const QString& name, int& value, int min, int max) = 0;
    virtual void field(const QString& name, bool& value) = 0;
    virtual void field(const QString& name, double& value, double min, double max) = 0;
    virtual void field(const QString& name, QString& value) = 0;
    virtual void field(const QString& name, QColor& value) = 0;
    virtual void field(const QString& name, QPointF& value) = 0;
    virtual void field(const QString& name, QVector<QPointF>& value) = 0;

    // A stored font: family, point size, style (a QFont::Style), bold,
    // underline, strike-out, as six fields named prefix + "Family" ...
    void font(const QString& prefix, QString& family, int& pointSize, int& style, bool& bold,
              bool& underline, bool& strikeOut);
};

} // namespace Interfaces
} // namespace KVB
