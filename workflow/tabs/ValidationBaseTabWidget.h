#pragma once

#include "workflow/tabs/ResultTabWidgetBase.h"

class QObject;

// Base of the result tabs of a validation with reference values: the samples' "Original
// Spectra" and "Pretreated Spectra", then the tabs a model kind opens and its
// further results under "Other Results".
class ValidationBaseTabWidget : public ResultTabWidgetBase
{
    Q_OBJECT
public:
    using PlotPageArg = QObject*;

    ValidationBaseTabWidget(QObject* plotPage, KVB::Interfaces::NodeBase* validation, QWidget* parent = nullptr);

signals:
    void matChanged();
};
