/*
 * Builds the window-size row of moving-window PLS and keeps its number odd. Typed values are
 * corrected once editing ends, and the default record's value passes through the same correction.
 * The box is fixed in a validation or prediction project.
 */
#include "varsel/panels/varSelect_MWPLS_PropertyWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

varSelect_MWPLS_PropertyWidget::varSelect_MWPLS_PropertyWidget(QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(tr("Window Size"), this);
    wndSizeSpinBox = new QSpinBox(this);
    wndSizeSpinBox->setObjectName(QStringLiteral("wndSizeSpinBox"));
    wndSizeSpinBox->setRange(7, 10000000);
    wndSizeSpinBox->setSingleStep(2);
    wndSizeSpinBox->setToolTip(QStringLiteral("please input odd data"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0);
    grid->addWidget(wndSizeSpinBox, 0, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 110);
    connect(wndSizeSpinBox, &QSpinBox::editingFinished, this, &varSelect_MWPLS_PropertyWidget::validateEvenOrOddQuality);
    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction())
        wndSizeSpinBox->setEnabled(false);
}

void varSelect_MWPLS_PropertyWidget::validateEvenOrOddQuality()
{
    const int w = wndSizeSpinBox->value();
    // With the minimum of 7 set in the constructor the smallest even value is 8, which becomes 7,
    // so the result stays in range.
    if (w % 2 == 0)
        wndSizeSpinBox->setValue(w - 1);
}

void varSelect_MWPLS_PropertyWidget::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelMWPLS>(
        QStringLiteral("CommandVarSel_MWPLS"));
    if (!record)
        return;
    wndSizeSpinBox->setValue(record->getWndSize());
    // setValue does not emit editingFinished, so an even default has to be corrected by hand here.
    validateEvenOrOddQuality();
}
