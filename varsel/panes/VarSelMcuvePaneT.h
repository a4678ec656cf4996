#pragma once

#include <QSpinBox>

#include <qwt_plot.h>

#include <algorithm>

#include "nodes/core/NodeBase.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/dialogs/VarSelMcuveMethodT.h"

// An MC-UVE pane of the workflow's variable-selection step: it edits the
// command of type Type in the step's batch node and shows its stored result.
// The step's data come first and the command's values after them, so a
// rebuilt pane keeps what the command holds (the maximum count included).
template <class Cmd, class Panel, int Type>
class VarSelMcuvePaneT : public VarSelMcuveMethodT<VarSelectBaseWidget, Cmd, Panel>
{
public:
    void writeParameterToCommand() override { this->fillCommand(); }

    // The frame's part (threshold, maximum count, forced lists), then the
    // centring, scaling, latent variables and the panel's settings.
    void setParameterValue() override
    {
        VarSelectBaseWidget::setParameterValue();
        Cmd* c = this->m_command;
        if (!c)
            return;
        int p = 0;
        if (c->getMaxVarNum() <= 0 && this->getVariableCount(p))
            this->maxVarNumSpinBox->setValue(p);
        this->selectCenterMethod(c->getCenterMethod());
        this->selectScaleMethod(c->getScaleMethod());
        this->maxPCSpinBox->setValue(c->getMaxPC());
        this->m_panel->loadFrom(c);
    }

    // New data: at most 20 latent variables, and every variable may be kept.
    void selfDoWhenMatChanged() override
    {
        const int bound = this->getComponentBound();
        if (bound != -1)
            this->maxPCSpinBox->setRange(1, std::max(1, std::min(bound - 1, 20)));
        int p = 0;
        if (this->getVariableCount(p)) {
            this->maxVarNumSpinBox->setRange(1, std::max(1, p));
            this->maxVarNumSpinBox->setValue(p);
        }
    }

protected:
    VarSelMcuvePaneT(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent,
                     const QString& recordKey)
        : VarSelMcuveMethodT<VarSelectBaseWidget, Cmd, Panel>(recordKey, holder, data, parent)
    {
        this->buildMethodFrame();
        this->m_command = holder ? qobject_cast<Cmd*>(holder->GetSubNode(Type, true)) : nullptr;
        this->command = this->m_command;
        this->setModelRanges(0);
        emit this->matChanged();
        setParameterValue();
        this->showStoredResult();
        this->resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("t values"));
    }
};
