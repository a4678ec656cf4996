#pragma once

// What a widget draws as text: the widget is rendered onto a device whose
// paint engine keeps every text item (its string and where it was drawn)
// instead of rasterising it, so a test can read exactly what a user sees
// in a table cell, a button or a tab.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextItem>
#include <QVector>
#include <QWidget>

struct DrawnText
{
    QString text;
    QPointF at;      // base line start, in the rendered widget's coordinates
    qreal width;     // advance of the drawn text
};

class DrawnTextEngine : public QPaintEngine
{
public:
    DrawnTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.append({item.text(), m_transform.map(p), item.width()});
    }
    Type type() const override { return QPaintEngine::User; }

    QVector<DrawnText> texts;

private:
    QTransform m_transform;
};

class DrawnTextDevice : public QPaintDevice
{
public:
    explicit DrawnTextDevice(const QSize& size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QVector<DrawnText>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX: case PdmPhysicalDpiX: case PdmDpiY: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1000;
        }
    }

private:
    QSize m_size;
    mutable DrawnTextEngine m_engine;
};

// Every text the widget (with its children) draws.
inline QVector<DrawnText> drawnTexts(QWidget* widget)
{
    DrawnTextDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

inline QStringList drawnStrings(QWidget* widget)
{
    QStringList out;
    for (const DrawnText& t : drawnTexts(widget))
        out << t.text;
    return out;
}
