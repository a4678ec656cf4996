/*
 * Gives the modeling tabs their common start, with a null ribbon page and no spectra; the
 * three-argument constructor delegates to the two-argument one and sets the page afterwards.
 */
#include "workflow/tabs/ModelingBaseTabWidget.h"

#include "workflow/MainWindowChild.h"

ModelingBaseTabWidget::ModelingBaseTabWidget(KVB::Interfaces::NodeBase* model, QWidget* parent)
    : ResultTabWidgetBase(nullptr, model, parent)
{
    build(tr("Target Name"), NoSpectra);
}

ModelingBaseTabWidget::ModelingBaseTabWidget(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* model,
                                             QWidget* parent)
    : ModelingBaseTabWidget(model, parent)
{
    setPlotRibbonPage(plotPage);
}

// The leading :: picks the free function; without it the slot would call itself endlessly.
void ModelingBaseTabWidget::activeRibPage(Qtitan::RibbonPage* page)
{
    ::activeRibPage(page);
}
