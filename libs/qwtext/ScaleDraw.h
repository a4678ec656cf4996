#pragma once

#include <QStringList>
#include <qwt_scale_draw.h>

// A scale draw that writes label k at the integer axis position k and
// nothing elsewhere; major and minor ticks have no length.
class ScaleDraw : public QwtScaleDraw
{
public:
    explicit ScaleDraw(const QStringList& labels);
    ~ScaleDraw() override;

    QwtText label(double v) const override;

private:
    QStringList m_labels;
};
