#pragma once

#include <QStringList>
#include <QtDataVisualization/QValue3DAxisFormatter>

// Tick labels of a value axis taken from a list of texts: the tick at value
// v shows texts[round(v)], and ticks outside the list show nothing. Used for
// axes whose running numbers stand for named rows or columns.
class TextAxisFormatter : public QtDataVisualization::QValue3DAxisFormatter
{
    Q_OBJECT
public:
    explicit TextAxisFormatter(const QStringList& texts = QStringList(), QObject* parent = nullptr);

    QStringList texts() const { return m_texts; }

protected:
    QtDataVisualization::QValue3DAxisFormatter* createNewInstance() const override;
    void recalculate() override;
    void populateCopy(QtDataVisualization::QValue3DAxisFormatter& copy) const override;

private:
    QStringList m_texts;
};
