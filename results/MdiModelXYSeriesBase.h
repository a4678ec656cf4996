#pragma once

#include "results/MdiModelResultBase.h"

// A result window of an X series and a Y series, each shown or hidden by
// its action "X" or "Y", that marks the variables of the X series alone.
// A click marks only while the X series is shown, and its marks are drawn
// only then; a base that keeps the X points while they are hidden lets
// rectangles and "Mark Reverse" act on them.
class MdiModelXYSeriesBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    using MdiModelResultBase::MdiModelResultBase;

public slots:
    void markOneByOne(QPointF pos) override;
    void markThisSlot(QStringList& guids, bool bIsRowOrCol) override;

protected:
    bool xShown() const;

    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
};
