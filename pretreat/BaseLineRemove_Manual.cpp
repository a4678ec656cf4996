/*
 * Builds the dialog for manual baseline correction and connects its controls to the plot panel,
 * which does the picking and fitting. The constructor creates the method and display groups, hands
 * the panel the buttons it has to enable or disable, and then links the check boxes and apply
 * buttons to the panel's slots. Several widgets are found again by object name, both here and in
 * the panel, so those names are part of the contract between the two. After the user has finished,
 * createResultMatrix takes the corrected values from the panel and wraps them in a new matrix
 * node.
 */
#include "pretreat/BaseLineRemove_Manual.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveManual.h"
#include "pretreat/BaseLineRemove_Manual_Plot.h"

using namespace KVB::Interfaces;

BaseLineRemove_Manual::BaseLineRemove_Manual(int mode, QAbstractItemModel* treeModel, NodeBase* projectNode)
    : ManualToolDialog(mode, treeModel, projectNode,
                       {tr("Manual Operation for Baseline Correction"),
                        tr("airPLS with Manual Operation for Baseline Correction"),
                        QStringLiteral(":/res/Pretreat_Manual.png"), 1})
{
    QWidget* params = parameterWidget();
    auto* methodGroup = new QGroupBox(tr("Baseline Fitting Order and Applied Samples"), params);
    methodGroup->setObjectName(QStringLiteral("Method_Para"));
    methodGroup->setMaximumWidth(350);
    auto* methodGrid = new QGridLayout(methodGroup);
    m_methodWidget = new QWidget(methodGroup);
    m_methodWidget->setObjectName(QStringLiteral("Method_Polynomial_fitting."));
    m_methodWidget->setMaximumSize(120, 40);
    m_applyToSelected = new QPushButton(tr("Current Selected Samples(using Ctrl Key)"), methodGroup);
    m_applyToSelected->setMaximumWidth(200);
    m_applyToCurrent = new QPushButton(tr("Current Samples"), methodGroup);
    m_applyToCurrent->setMaximumWidth(200);
    methodGrid->addWidget(m_methodWidget, 0, 0, 2, 1);
    methodGrid->addWidget(m_applyToSelected, 0, 1);
    methodGrid->addWidget(m_applyToCurrent, 1, 1);
    // Has to follow the creation of m_methodWidget, which becomes the parent of the order box.
    createMethodPanel();
    auto* showGroup = new QGroupBox(tr("Displayed Lists Selection"), params);
    showGroup->setObjectName(QStringLiteral("Show"));
    showGroup->setMaximumWidth(600);
    auto* showGrid = new QGridLayout(showGroup);
    m_original = new QCheckBox(tr("Original Data"), showGroup);
    m_original->setObjectName(QStringLiteral("Original_Data_Checkbox"));
    m_baseline = new QCheckBox(tr("Selected Baseline"), showGroup);
    m_baseline->setObjectName(QStringLiteral("Base_Line_Checkbox"));
    m_result = new QCheckBox(tr("Results after Processing."), showGroup);
    m_result->setObjectName(QStringLiteral("Result_Data_Checkbox"));
    // The boxes are ticked before they are connected, so this initial state triggers no slot.
    for (QCheckBox* box : {m_original, m_baseline, m_result})
        box->setChecked(true);
    showGrid->addWidget(m_original, 0, 0);
    showGrid->addWidget(m_baseline, 1, 0);
    showGrid->addWidget(m_result, 2, 0);
    parameterGrid()->addWidget(methodGroup, 0, 1);
    parameterGrid()->addWidget(applyGroup(), 0, 2);
    parameterGrid()->addWidget(showGroup, 0, 3);

    m_plotPanel = new BaseLineRemove_Manual_Plot(mode, this);
    m_plotPanel->setDialogWidgets(this, previousButton(), nextButton(), m_applyToSelected, m_applyToCurrent,
                                  currentGroupButton(), nextGroupCheck(), previousGroupCheck());
    attachPlot(m_plotPanel);
    // Qt runs slots in the order of connection, so each change first enables or disables the
    // parameter groups and then redraws the curves.
    for (QCheckBox* box : {m_original, m_baseline, m_result}) {
        connect(box, &QCheckBox::stateChanged, this, &BaseLineRemove_Manual::slot_checkBoxChanged);
        connect(box, &QCheckBox::stateChanged, m_plotPanel, &BaseLineRemove_Manual_Plot::slot_replot);
    }
    connect(m_applyToSelected, &QPushButton::clicked, m_plotPanel,
            &BaseLineRemove_Manual_Plot::slot_applyToSelectBtn);
    connect(m_applyToCurrent, &QPushButton::clicked, m_plotPanel,
            &BaseLineRemove_Manual_Plot::slot_applyToCurrentBtn);
}

NodeMatrix* BaseLineRemove_Manual::createResultMatrix()
{
    if (!hasMatrix())
        return nullptr;
    // The command object lives on the stack, so the pointer to it is valid only during the
    // makeResult call.
    const NodeCommandPretreatBaseLineRemoveManual method;
    return makeResult(m_plotPanel->correctedMatrix(), QStringLiteral("_BaseLineRemove(Polynomial_fitting)"), &method);
}

void BaseLineRemove_Manual::beforeNextGroup()
{
    // Ticking the box emits stateChanged, which also enables the parameter groups again and makes
    // the panel redraw.
    if (!m_original->isChecked())
        m_original->setChecked(true);
}

void BaseLineRemove_Manual::createMethodPanel()
{
    // Only mode 0 gets an order box; in other modes m_order stays null, and orderBox() returns
    // null too.
    if (mode() != 0)
        return;
    auto* grid = new QGridLayout(m_methodWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    m_order = new QSpinBox(m_methodWidget);
    m_order->setObjectName(QStringLiteral("Method_Polynomial_fitting_Spinbox"));
    m_order->setSingleStep(1);
    // The order is limited to 1 to 5. A new QSpinBox holds 0, so setting this range also raises
    // the starting value to 1.
    m_order->setRange(1, 5);
    grid->addWidget(new QLabel(tr("Fitting Order"), m_methodWidget), 0, 0);
    grid->addWidget(m_order, 0, 1);
}

void BaseLineRemove_Manual::slot_checkBoxChanged()
{
    // Points are picked on the original curves, so the groups that set or copy fitting input are
    // disabled while those curves are hidden. A group name that is not found under the parameter
    // widget is skipped.
    const bool on = m_original->isChecked();
    for (const char* name : {"Curve_Para", "Method_Para", "Apply_Variables_To"})
        if (auto* box = parameterWidget()->findChild<QGroupBox*>(QLatin1String(name)))
            box->setEnabled(on);
}
