#pragma once

#include <QtDataVisualization/QValue3DAxisFormatter>

// Tick labels of a value axis that show the real values whatever their
// magnitude: every tick of the axis gets as many decimals as the spacing of
// the ticks needs (the same number on all of them, trailing zeros dropped),
// values beyond 1e7 or below 1e-4 in magnitude are written with an exponent,
// and a tick that lies within rounding of zero reads "0". Item labels (the
// value of a selected point) get six significant digits.
class NumberAxisFormatter : public QtDataVisualization::QValue3DAxisFormatter
{
    Q_OBJECT
public:
    explicit NumberAxisFormatter(QObject* parent = nullptr);

    // The texts of ticks at min + k (max - min) / segments, k = 0..segments.
    static QStringList tickTexts(double min, double max, int segments);
    // A single value, six significant digits.
    static QString valueText(double value);

protected:
    QtDataVisualization::QValue3DAxisFormatter* createNewInstance() const override;
    void recalculate() override;
    QString stringForValue(qreal value, const QString& format) const override;
};
