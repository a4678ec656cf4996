#pragma once

#include "workflow/tabs/ResultTabWidgetBase.h"

class QObject;

// Base of the result tabs of a prediction of new samples: the samples' "Original
// Spectra" and "Pretreated Spectra", then the tabs a model kind opens and its
// further results under "Other Results".
class PredictionBaseTabWidget : public ResultTabWidgetBase
{
    Q_OBJECT
public:
    using PlotPageArg = QObject*;

    PredictionBaseTabWidget(QObject* plotPage, KVB::Interfaces::NodeBase* prediction, QWidget* parent = nullptr);

signals:
    void matChanged();
};
