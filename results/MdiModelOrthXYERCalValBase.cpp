#include "results/MdiModelOrthXYERCalValBase.h"

#include "ribbon/RibbonGroup.h"

MdiModelOrthXYERCalValBase::MdiModelOrthXYERCalValBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
    : MdiModelXYERCalValBase(plotPage, node)
{
    // A window made with a page placed its groups while its base was built.
    disableMarking();
}

void MdiModelOrthXYERCalValBase::createRibbonGroups(Qtitan::RibbonPage* page)
{
    MdiModelXYERCalValBase::createRibbonGroups(page);
    disableMarking();
}

void MdiModelOrthXYERCalValBase::updatePlot()
{
    MdiModelXYERCalValBase::updatePlot();
    disableMarking();
}

void MdiModelOrthXYERCalValBase::disableMarking()
{
    if (typedNode() && markingGroup())
        markingGroup()->setEnabled(false);
}
