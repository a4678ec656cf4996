/*
 * Extends the library's scatter graph with a camera that can turn by itself, signals for mouse
 * presses and exposure, and text labels on the X and Y axes. Two endless animations drive the
 * camera; they are started and paused in the constructor, and propertyAnimationSlot switches both
 * together.
 */
#include "plot3d/Scatter3D.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/QValue3DAxis>

#include "plot3d/TextAxisFormatter.h"

namespace QtDataVisualization {

namespace {

// The animation has no parent, so the caller must delete it or hand it to a group.
QPropertyAnimation* turn(Q3DCamera* camera, const char* property, int ms, float from, float to)
{
    auto* a = new QPropertyAnimation(camera, property);
    a->setDuration(ms);
    a->setStartValue(from);
    a->setEndValue(to);
    return a;
}

} // namespace

Scatter3D::Scatter3D() : Q3DScatter(nullptr, nullptr)
{
    Q3DCamera* camera = scene()->activeCamera();
    // Round and round about the vertical axis, and up and down between 5°
    // and 45° meanwhile; both start paused, so the graph opens still.
    m_xRotation = turn(camera, "xRotation", 20000, 0.0f, 360.0f);
    m_xRotation->setLoopCount(-1);
    m_yRotation = new QSequentialAnimationGroup;
    m_yRotation->setLoopCount(-1);
    // The second half starts at the 45° where the first ends, so the 18-second cycle repeats
    // without a jump.
    m_yRotation->addAnimation(turn(camera, "yRotation", 9000, 5.0f, 45.0f));
    m_yRotation->addAnimation(turn(camera, "yRotation", 9000, 45.0f, 5.0f));
    // Only a running animation can be paused, hence the start before the pause. KeepWhenStopped
    // leaves deletion to the destructor.
    m_xRotation->start(QAbstractAnimation::KeepWhenStopped);
    m_yRotation->start();
    m_xRotation->pause();
    m_yRotation->pause();
}

Scatter3D::~Scatter3D()
{
    // The animations hold the camera, which the graph deletes.
    delete m_xRotation;
    // The group deletes the two animations added to it.
    delete m_yRotation;
}

bool Scatter3D::isRotating() const
{
    return m_xRotation->state() == QAbstractAnimation::Running;
}

void Scatter3D::propertyAnimationSlot()
{
    // Only the horizontal animation is tested, so the two must always change state together.
    if (m_xRotation->state() == QAbstractAnimation::Paused) {
        m_xRotation->resume();
        m_yRotation->resume();
    } else {
        m_xRotation->pause();
        m_yRotation->pause();
    }
}

void Scatter3D::exposeEvent(QExposeEvent* event)
{
    Q3DScatter::exposeEvent(event);
    // The counter stops at 3, so the signal goes out at the third exposure and at each later one.
    if (m_exposeCount < 3)
        ++m_exposeCount;
    if (m_exposeCount == 3)
        emit updateXorYAxisLabelsSignal();
}

void Scatter3D::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit showContextMenuSignal();
    const QPoint pos = event->pos();
    Q3DScatter::mousePressEvent(event);
    emit mousePressSignal(pos);
}

namespace {

bool setTextLabels(QValue3DAxis* axis, const QStringList& labels, int expectedCount)
{
    // On a count mismatch the axis keeps its present formatter.
    if (!axis || labels.size() != expectedCount)
        return false;
    // The axis owns its formatter and deletes the one it replaces.
    axis->setFormatter(new TextAxisFormatter(labels));
    return true;
}

} // namespace

bool Scatter3D::setAxisXLabels(const QStringList& labels, int expectedCount)
{
    return setTextLabels(axisX(), labels, expectedCount);
}

bool Scatter3D::setAxisYLabels(const QStringList& labels, int expectedCount)
{
    return setTextLabels(axisY(), labels, expectedCount);
}

} // namespace QtDataVisualization
