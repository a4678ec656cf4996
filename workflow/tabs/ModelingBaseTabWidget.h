#pragma once

#include "workflow/tabs/ResultTabWidgetBase.h"

// Base of the result tabs of a model in the modeling step: the tabs a model
// kind opens, then its further results under "Other Results". The subclass
// hands in the plot ribbon page before it adds a tab.
class ModelingBaseTabWidget : public ResultTabWidgetBase
{
    Q_OBJECT
public:
    ModelingBaseTabWidget(KVB::Interfaces::NodeBase* model, QWidget* parent = nullptr);

protected:
    // Gives the model's overview and result folders these display names
    // (their tags stay).
    void nameModelFolders(const QString& overview, const QString& result);

signals:
    void matChanged();

public slots:
    // Makes page the current page of its ribbon bar.
    void activeRibPage(Qtitan::RibbonPage* page);
};
