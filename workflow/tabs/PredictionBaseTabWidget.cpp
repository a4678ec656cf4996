/*
 * Starts the tabs of a prediction, including both groups of spectra.
 */
#include "workflow/tabs/PredictionBaseTabWidget.h"

#include "ribbon/RibbonPage.h"

// The cast gives the base a null page when plotPage is null or of another type.
PredictionBaseTabWidget::PredictionBaseTabWidget(QObject* plotPage, KVB::Interfaces::NodeBase* prediction, QWidget* parent)
    : ResultTabWidgetBase(qobject_cast<Qtitan::RibbonPage*>(plotPage), prediction, parent)
{
    build(tr("Target Name"), SpectraKeepDefaults, tr("Original Spectra"), tr("Pretreated Spectra"));
}
