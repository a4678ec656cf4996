#pragma once

#include <QObject>

#include <functional>

#include "algorithms/CenterScaleCodes.h"
#include "nodes/varsel/VarSelParms.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelLatentFields.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QSpinBox;
class QWidget;

// The method panel of the moving-window PLS dialog: the maximum number of
// PCs, the window size (odd; an even size becomes 15 when its editing
// finishes), centring and scaling. The maximum number of PCs stays below the
// window size.
class VarSelMovingWindowPanel : public VarSelLatentFields
{
public:
    QWidget* methodPanel = nullptr;
    QSpinBox* windowSizeSpinBox = nullptr;

    QWidget* buildMethodPanel();
    void loadMethodValues(int maxPC, int windowSize, int algorithm, int center, int scale);
    // An even window size becomes 15.
    void validateEvenOrOddQuality();
    // The maximum number of PCs is bounded by the window size minus 1.
    void doWhenWndSizeChanged(int);

protected:
    QWidget* buildPanel() { return buildMethodPanel(); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getMaxPC(), s->getWndSize(), s->getAlgorithm(), s->getCenterMethod(),
                         s->getScaleMethod());
    }
    // The shown values. The command's own setter takes only odd windows of
    // at least 7; any other size it declares goes in through its parameter
    // record, so the command holds what the dialog shows (a run refuses such
    // a window and the batch check offers a fix).
    template <class C>
    void writeTo(C* c)
    {
        const auto center = KVB::CDataPretreat::CenterMethod(code(centerComboBox));
        const auto scale = KVB::CDataPretreat::ScaleMethod(code(scaleComboBox));
        if (c->setParm(intValue(maxPCSpinBox), intValue(windowSizeSpinBox), code(algorithmComboBox), center, scale))
            return;
        KVB::Interfaces::VarSelParms p = c->parms();
        p.maxPC = intValue(maxPCSpinBox);
        p.windowWidth = intValue(windowSizeSpinBox);
        p.algorithm = code(algorithmComboBox);
        p.center = int(center);
        p.scale = int(scale);
        c->setParms(p);
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
};
