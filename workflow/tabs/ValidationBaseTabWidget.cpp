/*
 * Builds the frame of a validation's tabs, spectra first, before a derived constructor adds its
 * own.
 */
#include "workflow/tabs/ValidationBaseTabWidget.h"

#include "ribbon/RibbonPage.h"

// The cast yields null for an object that is no ribbon page.
ValidationBaseTabWidget::ValidationBaseTabWidget(QObject* plotPage, KVB::Interfaces::NodeBase* validation, QWidget* parent)
    : ResultTabWidgetBase(qobject_cast<Qtitan::RibbonPage*>(plotPage), validation, parent)
{
    build(tr("Target Name"), SpectraWithSettings, tr("Original Spectra"), tr("Pretreated Spectra"));
}
