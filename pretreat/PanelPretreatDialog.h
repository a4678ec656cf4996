#pragma once

#include <QGroupBox>
#include <QIcon>
#include <type_traits>

#include "pretreat/PretreatBaseDialog.h"

// A method dialog: one command of class Command and its panel of class
// Panel, both owned (the command is deleted first). The panel's group box
// becomes the parameter area; the panel itself stays hidden. Panels that
// are widgets (not dialogs) live as hidden children of the dialog.
template <class Command, class Panel>
class PanelPretreatDialog : public PretreatBaseDialog
{
public:
    PanelPretreatDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                        const QString& title, const QString& icon, bool withSync = false, bool keepBoxTitle = false)
        : PretreatBaseDialog(treeModel, projectNode, parent)
    {
        m_command = new Command(QString(), nullptr);
        constexpr bool isDialog = std::is_base_of<QDialog, Panel>::value;
        QWidget* panelParent = isDialog ? nullptr : this;
        if constexpr (std::is_constructible<Panel, KVB::Interfaces::NodeBase*, QWidget*, bool>::value)
            m_panel = new Panel(m_command, panelParent, withSync);
        else
            m_panel = new Panel(m_command, panelParent);
        m_panel->hide();
        if (!keepBoxTitle)
            m_panel->mGroupBox->setTitle(QString());
        buildLayout(m_panel->mGroupBox);
        QObject::connect(m_panel, &Panel::paraChanged, this, [this] { doWhenParaOrMatChanged(); });
        setWindowTitle(title);
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
    }
    ~PanelPretreatDialog() override
    {
        delete m_command;
        m_command = nullptr;
        delete m_panel;
        m_panel = nullptr;
    }

    Panel* panel() const { return m_panel; }
    Command* command() const { return m_command; }

protected:
    void calculate() override
    {
        if (!readyToCalculate())
            return;
        m_panel->setParas();
        finishCalculation(runCommand(m_input, m_command, QStringList()));
    }
    void setParaDefaultValue() override { m_panel->setParaDefaultValue(); }
    void selfDoWhenMatChanged() override {}

    Panel* m_panel = nullptr;
    Command* m_command = nullptr;
};
