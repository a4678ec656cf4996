#pragma once

#include <QRect>
#include <QStringList>
#include <qwt_scale_draw.h>

// A scale draw that writes label k at the integer axis position k and
// nothing elsewhere; major and minor ticks have no length. Names are often
// longer than the tick spacing ("1018 nm" every 20 columns of a narrow
// plot): a label that would overlap the one drawn before it is left out, so
// the axis shows every label it has room for and no unreadable pile.
class ScaleDraw : public QwtScaleDraw
{
public:
    explicit ScaleDraw(const QStringList& labels);
    ~ScaleDraw() override;

    QwtText label(double v) const override;
    void draw(QPainter* painter, const QPalette& palette) const override;

protected:
    void drawLabel(QPainter* painter, double value) const override;

private:
    QStringList m_labels;
    mutable QRect m_lastLabel;   // the label drawn last in the current draw()
};
