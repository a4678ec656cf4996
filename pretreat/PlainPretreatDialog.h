/*
 * Serves methods that have nothing to set: a calculation is just the readiness check, the run and
 * the bookkeeping of its outcome. The dialog owns its command.
 */
#pragma once

#include <QIcon>
#include <QPushButton>

#include "pretreat/PretreatBaseDialog.h"

// A method without parameters: no parameter area, no "Default Parameters".
template <class Command>
class PlainPretreatDialog : public PretreatBaseDialog
{
public:
    PlainPretreatDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                        const QString& title, const QString& icon)
        : PretreatBaseDialog(treeModel, projectNode, parent)
    {
        m_command = new Command(QString(), nullptr);
        buildLayout(nullptr);
        // The button exists only once buildLayout() has run, so it is hidden afterwards.
        m_defaultBtn->hide();
        setWindowTitle(title);
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
    }
    ~PlainPretreatDialog() override { delete m_command; }
    Command* command() const { return m_command; }

protected:
    void calculate() override
    {
        if (!readyToCalculate())
            return;
        finishCalculation(runCommand(m_input, m_command, QStringList()));
    }
    // Nothing to reset; it is still the slot of the hidden default button.
    void setParaDefaultValue() override {}
    void selfDoWhenMatChanged() override {}

    Command* m_command = nullptr;
};
