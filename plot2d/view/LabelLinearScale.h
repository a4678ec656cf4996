#pragma once

#include <qwt3d_scale.h>

// An axis scale over the normalised range [0, 1] of a 3-D view whose tics
// are labelled with the real values: the major tics divide the range from
// labelMin to labelMax evenly.
class LabelLinearScale : public Qwt3D::LinearScale
{
public:
    LabelLinearScale(double labelMin, double labelMax) : m_labelMin(labelMin), m_labelMax(labelMax) {}
    ~LabelLinearScale() override = default;

    Qwt3D::Scale* clone() const override { return new LabelLinearScale(*this); }
    QString ticLabel(unsigned int idx) const override;

    double labelMin() const { return m_labelMin; }
    double labelMax() const { return m_labelMax; }
    // The scale's tics for [start, stop] with the given number of major and
    // minor intervals, as the axis computes them before drawing.
    void layOut(double start, double stop, int majors, int minors);

private:
    double m_labelMin;
    double m_labelMax;
};
