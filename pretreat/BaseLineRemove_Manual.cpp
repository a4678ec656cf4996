#include "pretreat/BaseLineRemove_Manual.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/BaseLineRemove_Manual_Plot.h"
#include "pretreat/ManualToolData.h"

using namespace KVB::Interfaces;

BaseLineRemove_Manual::BaseLineRemove_Manual(int mode, QAbstractItemModel* treeModel, NodeBase* projectNode)
    : QDialog(nullptr), m_treeModel(treeModel), m_project(projectNode), m_mode(mode)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Manual Operation for Baseline Correction"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Pretreat_Manual.png")));

    auto* splitter = new QSplitter(this);
    m_treeView = new QTreeView(splitter);
    m_treeView->setMinimumWidth(10);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setModel(treeModel);
    if (treeModel)
        m_treeView->selectionModel()->setCurrentIndex(treeModel->index(0, 0),
                                                      QItemSelectionModel::SelectCurrent);
    auto* right = new QWidget(splitter);
    splitter->addWidget(m_treeView);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(splitter);

    auto* grid = new QGridLayout(right);
    auto* dataGroup = new QGroupBox(tr("Data Selection"), right);
    m_dataGroup = dataGroup;
    dataGroup->setMaximumHeight(100);
    auto* dataGrid = new QGridLayout(dataGroup);
    m_addBtn = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"), dataGroup);
    m_removeBtn = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"), dataGroup);
    m_list = new QListWidget(dataGroup);
    dataGrid->addWidget(m_addBtn, 0, 0);
    dataGrid->addWidget(m_removeBtn, 1, 0);
    dataGrid->addWidget(m_list, 0, 1, 2, 1);
    grid->addWidget(dataGroup, 0, 0, 1, 2);

    m_paramWidget = new QWidget(right);
    m_paramWidget->setMaximumHeight(150);
    auto* paramGrid = new QGridLayout(m_paramWidget);
    auto* curvePara = new QGroupBox(tr("Parameters Setting."), m_paramWidget);
    curvePara->setObjectName(QStringLiteral("Curve_Para"));
    curvePara->setMaximumWidth(200);
    auto* curveGrid = new QGridLayout(curvePara);
    m_groupSize = new QSpinBox(curvePara);
    m_groupSize->setSingleStep(1);
    m_groupSize->setValue(3);
    m_distance = new QSpinBox(curvePara);
    curveGrid->addWidget(new QLabel(tr("Number of Samples in each Group"), curvePara), 0, 0);
    curveGrid->addWidget(m_groupSize, 0, 1);
    curveGrid->addWidget(new QLabel(tr("Distance among Samples"), curvePara), 1, 0);
    curveGrid->addWidget(m_distance, 1, 1);
    auto* applyGroup = new QGroupBox(tr("Applied Samples using Selected Data Points of Current Sample"), m_paramWidget);
    applyGroup->setObjectName(QStringLiteral("Apply_Variables_To"));
    applyGroup->setMaximumWidth(200);
    auto* applyGrid = new QGridLayout(applyGroup);
    m_applyToNext = new QCheckBox(tr("Next Group"), applyGroup);
    m_applyToNext->setObjectName(QStringLiteral("m_applyVariableToNext"));
    m_applyToNext->setChecked(true);
    m_applyToPrevious = new QCheckBox(tr("Previous Group"), applyGroup);
    m_applyToPrevious->setObjectName(QStringLiteral("m_applyVariableToPrevious"));
    m_applyToPrevious->setChecked(false);
    m_applyToPrevious->setEnabled(false);
    m_applyToOthers = new QPushButton(tr("Current Group"), applyGroup);
    m_applyToOthers->setObjectName(QStringLiteral("m_applyVariableToOthers"));
    applyGrid->addWidget(m_applyToNext, 0, 0);
    applyGrid->addWidget(m_applyToPrevious, 1, 0);
    applyGrid->addWidget(m_applyToOthers, 2, 0);
    auto* methodGroup = new QGroupBox(tr("Baseline Fitting Order and Applied Samples"), m_paramWidget);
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
    createMethodPanel();
    auto* showGroup = new QGroupBox(tr("Displayed Lists Selection"), m_paramWidget);
    showGroup->setObjectName(QStringLiteral("Show"));
    showGroup->setMaximumWidth(600);
    auto* showGrid = new QGridLayout(showGroup);
    m_original = new QCheckBox(tr("Original Data"), showGroup);
    m_original->setObjectName(QStringLiteral("Original_Data_Checkbox"));
    m_baseline = new QCheckBox(tr("Selected Baseline"), showGroup);
    m_baseline->setObjectName(QStringLiteral("Base_Line_Checkbox"));
    m_result = new QCheckBox(tr("Results after Processing."), showGroup);
    m_result->setObjectName(QStringLiteral("Result_Data_Checkbox"));
    for (QCheckBox* box : {m_original, m_baseline, m_result})
        box->setChecked(true);
    showGrid->addWidget(m_original, 0, 0);
    showGrid->addWidget(m_baseline, 1, 0);
    showGrid->addWidget(m_result, 2, 0);
    paramGrid->addWidget(curvePara, 0, 0);
    paramGrid->addWidget(methodGroup, 0, 1);
    paramGrid->addWidget(applyGroup, 0, 2);
    paramGrid->addWidget(showGroup, 0, 3);
    m_paramWidget->setEnabled(false);
    grid->addWidget(m_paramWidget, 1, 0, 1, 2);

    auto* bottom = new QWidget(right);
    bottom->setMaximumSize(300, 80);
    auto* bottomLayout = new QHBoxLayout(bottom);
    m_preStepBtn = new QPushButton(tr("Previous Group"), bottom);
    m_preStepBtn->setObjectName(QStringLiteral("m_preStepBtn"));
    m_nextStepBtn = new QPushButton(tr("Next Group"), bottom);
    m_nextStepBtn->setObjectName(QStringLiteral("m_nextStepBtn"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, bottom);
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_preStepBtn);
    bottomLayout->addWidget(m_nextStepBtn);
    bottomLayout->addWidget(m_buttonBox);

    m_plotPanel = new BaseLineRemove_Manual_Plot(mode, this);
    m_plotPanel->setDialogWidgets(this, m_preStepBtn, m_nextStepBtn, m_applyToSelected, m_applyToCurrent,
                                  m_applyToOthers, m_applyToNext, m_applyToPrevious);
    grid->addWidget(m_plotPanel, 2, 0, 1, 2);
    grid->addWidget(bottom, 3, 1);
    m_removeBtn->setEnabled(false);
    m_preStepBtn->setEnabled(false);

    connect(m_addBtn, &QPushButton::clicked, this, [this](bool) { addMatrix(); });
    connect(m_removeBtn, &QPushButton::clicked, this, [this](bool) { deleteMatrix(); });
    connect(m_nextStepBtn, &QPushButton::clicked, this, &BaseLineRemove_Manual::slot_showNextCurves);
    connect(m_preStepBtn, &QPushButton::clicked, this, &BaseLineRemove_Manual::slot_showPreCurves);
    connect(m_applyToOthers, SIGNAL(clicked()), m_plotPanel, SLOT(slot_applyVariableToOthers()));
    connect(this, SIGNAL(signal_showNextCurves(int)), m_plotPanel, SLOT(slot_showNextCurves(int)));
    connect(this, SIGNAL(signal_showPreCurves(int)), m_plotPanel, SLOT(slot_showPreCurves(int)));
    connect(m_groupSize, SIGNAL(valueChanged(int)), m_plotPanel, SLOT(slot_curveCntChanged(int)));
    connect(m_distance, SIGNAL(valueChanged(int)), m_plotPanel, SLOT(slot_yOffSet(int)));
    for (QCheckBox* box : {m_original, m_baseline, m_result}) {
        connect(box, &QCheckBox::stateChanged, this, &BaseLineRemove_Manual::slot_checkBoxChanged);
        connect(box, &QCheckBox::stateChanged, m_plotPanel, &BaseLineRemove_Manual_Plot::slot_replot);
    }
    connect(m_applyToSelected, &QPushButton::clicked, m_plotPanel, &BaseLineRemove_Manual_Plot::slot_applyToSelectBtn);
    connect(m_applyToCurrent, &QPushButton::clicked, m_plotPanel, &BaseLineRemove_Manual_Plot::slot_applyToCurrentBtn);
    if (m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &BaseLineRemove_Manual::enableOrDisableAddBtn);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    enableOrDisableAddBtn();
    ManualToolData::keepTextsWhole(this);
    resize(1100, 750);
}

BaseLineRemove_Manual::~BaseLineRemove_Manual()
{
    delete m_plotPanel;
    m_plotPanel = nullptr;
}

bool BaseLineRemove_Manual::canAddCurrentNode() const
{
    auto* node = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
    return node && !m_matrix && ManualToolData::mayChoose(node);
}

void BaseLineRemove_Manual::choose(QObject* node, const QString& name, const QString& guid)
{
    m_matrix = node;
    const int n = ManualToolData::sampleCount(node);
    // A size above the sample count starts over at 1 (the range alone would
    // clamp it to the count).
    const bool tooLarge = m_groupSize->value() > n;
    m_groupSize->blockSignals(true);
    m_groupSize->setRange(1, std::max(1, n));
    if (tooLarge)
        m_groupSize->setValue(1);
    m_groupSize->blockSignals(false);
    m_plotPanel->setMatrix(node);
    emit signal_showNextCurves(m_groupSize->value());
    auto* item = new QListWidgetItem(name, m_list);
    item->setData(Qt::UserRole, guid);
    m_list->setCurrentItem(item);
    m_paramWidget->setEnabled(true);
}

void BaseLineRemove_Manual::addMatrix()
{
    if (canAddCurrentNode()) {
        auto* node = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
        choose(node, node->GetName(), node->GetGUID());
    }
    enableOrDisableAddBtn();
}

void BaseLineRemove_Manual::setInputMatrix(NodeMatrix* matrix)
{
    setWindowTitle(tr("airPLS with Manual Operation for Baseline Correction"));
    m_treeView->hide();
    m_addBtn->hide();
    m_removeBtn->hide();
    if (!matrix)
        return;
    if (!m_matrix)
        choose(matrix, matrix->GetName(), matrix->GetGUID());
    enableOrDisableAddBtn();
}

void BaseLineRemove_Manual::deleteMatrix()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    m_plotPanel->clearMatrix();
    m_paramWidget->setEnabled(false);
    m_matrix = nullptr;
    delete item;
    enableOrDisableAddBtn();
}

void BaseLineRemove_Manual::enableOrDisableAddBtn()
{
    m_addBtn->setEnabled(canAddCurrentNode());
    m_removeBtn->setEnabled(m_list->count() > 0);
}

void BaseLineRemove_Manual::slot_showNextCurves()
{
    if (!m_matrix)
        return;
    if (!m_original->isChecked())
        m_original->setChecked(true);
    m_preStepBtn->setEnabled(true);
    emit signal_showNextCurves(m_groupSize->value());
}

void BaseLineRemove_Manual::slot_showPreCurves()
{
    if (!m_matrix)
        return;
    m_nextStepBtn->setEnabled(true);
    emit signal_showPreCurves(m_groupSize->value());
}

NodeMatrix* BaseLineRemove_Manual::createResultMatrix()
{
    if (!m_matrix)
        return nullptr;
    const arma::mat& corrected = m_plotPanel->correctedMatrix();
    if (corrected.is_empty())
        return nullptr;
    return ManualToolData::makeResult(m_matrix, corrected, m_project, QStringLiteral("_BaseLineRemove(Polynomial_fitting)"));
}

void BaseLineRemove_Manual::createMethodPanel()
{
    if (m_mode != 0)
        return;
    auto* grid = new QGridLayout(m_methodWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    m_order = new QSpinBox(m_methodWidget);
    m_order->setObjectName(QStringLiteral("Method_Polynomial_fitting_Spinbox"));
    m_order->setSingleStep(1);
    m_order->setRange(1, 5);
    grid->addWidget(new QLabel(tr("Fitting Order"), m_methodWidget), 0, 0);
    grid->addWidget(m_order, 0, 1);
}

void BaseLineRemove_Manual::slot_checkBoxChanged()
{
    const bool on = m_original->isChecked();
    for (const char* name : {"Curve_Para", "Method_Para", "Apply_Variables_To"})
        if (auto* box = m_paramWidget->findChild<QGroupBox*>(QLatin1String(name)))
            box->setEnabled(on);
}
