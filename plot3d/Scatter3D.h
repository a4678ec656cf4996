#pragma once

#include <QtDataVisualization/Q3DScatter>

class QPropertyAnimation;
class QSequentialAnimationGroup;

namespace QtDataVisualization {

// The scatter graph of the 3-D window: a Q3DScatter whose camera can turn
// by itself (paused until the user starts it), that reports right-button
// presses (for the context menu) and every mouse press (for marking), and
// that asks for its axis labels to be refreshed once it has been exposed
// three times (the library lays its axes out only then).
class Scatter3D : public Q3DScatter
{
    Q_OBJECT
public:
    Scatter3D();
    ~Scatter3D() override;

    bool isRotating() const;
    int exposeCount() const { return m_exposeCount; }

    // Replaces the tick labels of the X or Y value axis by `labels` (the
    // label of running number i at position i) when the list holds exactly
    // `expectedCount` texts; otherwise the axis keeps its numbers and false
    // is returned.
    bool setAxisXLabels(const QStringList& labels, int expectedCount);
    bool setAxisYLabels(const QStringList& labels, int expectedCount);

signals:
    void showContextMenuSignal();
    void mousePressSignal(QPoint pos);
    void updateXorYAxisLabelsSignal();

public slots:
    // Starts the camera's turn where it stopped, or pauses it.
    void propertyAnimationSlot();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_exposeCount = 0;
    QPropertyAnimation* m_xRotation = nullptr;
    QSequentialAnimationGroup* m_yRotation = nullptr;
};

} // namespace QtDataVisualization
