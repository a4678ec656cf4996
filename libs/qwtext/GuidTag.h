#pragma once

#include <QString>

class QwtPlotItem;

// A GUID carried by a plot item itself. The tagged item classes of this
// library (TaggedCurve, TaggedMarker, TaggedBarChart, TaggedSpectrogram,
// PlotCurve) derive from it next to their Qwt base, so the GUID lives and
// dies with the item.
class GuidTag
{
public:
    GuidTag() = default;
    virtual ~GuidTag();

    QString guid() const { return m_guid; }
    void setGuid(const QString& guid) { m_guid = guid; }

private:
    QString m_guid;
};

namespace QwtExt {
// Tags an item. False (and nothing stored) for null or an item that was not
// made by this library.
bool setGUID(QwtPlotItem* item, const QString& guid);
// The item's GUID; "" for null or an untagged item.
QString getGUID(const QwtPlotItem* item);
} // namespace QwtExt
