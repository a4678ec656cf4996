#pragma once

#include "workflow/tabs/ResultTabWidgetBase.h"

// Base of the result tabs of a model in the modeling step: the tabs a model
// kind opens, then its further results under "Other Results".
class ModelingBaseTabWidget : public ResultTabWidgetBase
{
    Q_OBJECT
public:
    using PlotPageArg = Qtitan::RibbonPage*;

    ModelingBaseTabWidget(KVB::Interfaces::NodeBase* model, QWidget* parent = nullptr);

protected:
    // As above, with the plot ribbon page set before any tab is added.
    ModelingBaseTabWidget(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* model, QWidget* parent);

signals:
    void matChanged();

public slots:
    // Makes page the current page of its ribbon bar.
    void activeRibPage(Qtitan::RibbonPage* page);
};
