/*
 * Replaces the numeric tick labels of a value axis by texts looked up with the tick's rounded
 * value.
 */
#include "plot3d/TextAxisFormatter.h"

#include <QtDataVisualization/QValue3DAxis>
#include <cmath>

using namespace QtDataVisualization;

TextAxisFormatter::TextAxisFormatter(const QStringList& texts, QObject* parent)
    : QValue3DAxisFormatter(parent), m_texts(texts)
{
}

QValue3DAxisFormatter* TextAxisFormatter::createNewInstance() const
{
    // The new instance starts without texts; populateCopy supplies them.
    return new TextAxisFormatter;
}

void TextAxisFormatter::recalculate()
{
    // The base class must run first, as it fills the labels and positions used below.
    QValue3DAxisFormatter::recalculate();
    QStringList& labels = labelStrings();
    const QVector<float>& positions = labelPositions();
    for (int i = 0; i < labels.size() && i < positions.size(); ++i) {
        // valueAt turns a tick's position back into an axis value: 2.6 picks text 3.
        const double v = std::round(valueAt(positions.at(i)));
        labels[i] = v >= 0 && v < m_texts.size() ? m_texts.at(int(v)) : QString();
    }
}

void TextAxisFormatter::populateCopy(QValue3DAxisFormatter& copy) const
{
    QValue3DAxisFormatter::populateCopy(copy);
    if (auto* text = qobject_cast<TextAxisFormatter*>(&copy))
        text->m_texts = m_texts;
}
