/*
 * Builds the frame around a manual tool's plot and steers which data and which group of samples it
 * shows. Construction comes in two steps: the constructor creates the widgets, then the tool makes
 * its plot and passes it to attachPlot, which finishes the layout and makes the connections.
 * Choosing a node, from the tree or through setInputMatrix, hands it to the plot and asks for the
 * first group; paging then goes to the plot by signals carrying the group size. One node at a time
 * is held in m_matrix, which decides whether adding, paging and making a result are possible.
 */
#include "pretreat/ManualToolDialog.h"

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
#include "pretreat/ManualToolData.h"
#include "pretreat/ManualToolPlot.h"

using namespace KVB::Interfaces;

ManualToolDialog::ManualToolDialog(int mode, QAbstractItemModel* treeModel, NodeBase* projectNode,
                                   const ToolTexts& texts)
    : QDialog(nullptr), m_project(projectNode), m_chainedTitle(texts.chainedTitle), m_mode(mode)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(texts.title);
    setWindowIcon(QIcon(texts.icon));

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
    splitter->setStretchFactor(1, texts.plotStretch);
    splitter->setChildrenCollapsible(false);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(splitter);

    m_rightGrid = new QGridLayout(right);
    auto* dataGroup = new QGroupBox(tr("Data Selection"), right);
    // This cap and the ones below are starting values; attachPlot raises those too small for their
    // texts.
    dataGroup->setMaximumHeight(100);
    auto* dataGrid = new QGridLayout(dataGroup);
    m_addBtn = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"), dataGroup);
    m_removeBtn = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"), dataGroup);
    m_list = new QListWidget(dataGroup);
    dataGrid->addWidget(m_addBtn, 0, 0);
    dataGrid->addWidget(m_removeBtn, 1, 0);
    dataGrid->addWidget(m_list, 0, 1, 2, 1);
    m_rightGrid->addWidget(dataGroup, 0, 0, 1, 2);

    m_paramWidget = new QWidget(right);
    m_paramWidget->setMaximumHeight(150);
    m_paramGrid = new QGridLayout(m_paramWidget);
    m_curveGroup = new QGroupBox(tr("Parameters Setting."), m_paramWidget);
    m_curveGroup->setObjectName(QStringLiteral("Curve_Para"));
    m_curveGroup->setMaximumWidth(200);
    auto* curveGrid = new QGridLayout(m_curveGroup);
    m_groupSize = new QSpinBox(m_curveGroup);
    m_groupSize->setSingleStep(1);
    m_groupSize->setValue(3);
    m_distance = new QSpinBox(m_curveGroup);
    curveGrid->addWidget(new QLabel(tr("Number of Samples in each Group"), m_curveGroup), 0, 0);
    curveGrid->addWidget(m_groupSize, 0, 1);
    curveGrid->addWidget(new QLabel(tr("Distance among Samples"), m_curveGroup), 1, 0);
    curveGrid->addWidget(m_distance, 1, 1);
    m_applyGroup =
        new QGroupBox(tr("Applied Samples using Selected Data Points of Current Sample"), m_paramWidget);
    m_applyGroup->setObjectName(QStringLiteral("Apply_Variables_To"));
    // At most 200 wide, beside three other groups in the baseline dialog:
    // a longer title is cut, and shows whole as the group's tooltip.
    m_applyGroup->setMaximumWidth(200);
    m_applyGroup->setToolTip(m_applyGroup->title());
    auto* applyGrid = new QGridLayout(m_applyGroup);
    m_applyToNext = new QCheckBox(tr("Next Group"), m_applyGroup);
    m_applyToNext->setObjectName(QStringLiteral("m_applyVariableToNext"));
    m_applyToNext->setChecked(true);
    m_applyToPrevious = new QCheckBox(tr("Previous Group"), m_applyGroup);
    m_applyToPrevious->setObjectName(QStringLiteral("m_applyVariableToPrevious"));
    m_applyToPrevious->setChecked(false);
    m_applyToPrevious->setEnabled(false);
    m_applyToOthers = new QPushButton(tr("Current Group"), m_applyGroup);
    m_applyToOthers->setObjectName(QStringLiteral("m_applyVariableToOthers"));
    applyGrid->addWidget(m_applyToNext, 0, 0);
    applyGrid->addWidget(m_applyToPrevious, 1, 0);
    applyGrid->addWidget(m_applyToOthers, 2, 0);
    m_paramGrid->addWidget(m_curveGroup, 0, 0);
    // Stays disabled until choose has given the plot some data to which the parameters can apply.
    m_paramWidget->setEnabled(false);
    m_rightGrid->addWidget(m_paramWidget, 1, 0, 1, 2);

    // Only created here; it enters the grid in attachPlot, in the row below the plot.
    m_bottom = new QWidget(right);
    m_bottom->setMaximumSize(300, 80);
    auto* bottomLayout = new QHBoxLayout(m_bottom);
    m_preStepBtn = new QPushButton(tr("Previous Group"), m_bottom);
    m_preStepBtn->setObjectName(QStringLiteral("m_preStepBtn"));
    m_nextStepBtn = new QPushButton(tr("Next Group"), m_bottom);
    m_nextStepBtn->setObjectName(QStringLiteral("m_nextStepBtn"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_bottom);
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_preStepBtn);
    bottomLayout->addWidget(m_nextStepBtn);
    bottomLayout->addWidget(m_buttonBox);
}

ManualToolDialog::~ManualToolDialog()
{
    // Deletes the plot while the dialog's other widgets still exist, instead of leaving it to the
    // child cleanup of the base class. Deleting null is harmless if no plot was attached.
    delete m_plot;
    m_plot = nullptr;
}

// To be called once, after the tool has added its own groups: a second call would double the
// connections, and the size caps are worked out from the layouts as they stand here.
void ManualToolDialog::attachPlot(ManualToolPlot* plot)
{
    m_plot = plot;
    m_rightGrid->addWidget(m_plot, 2, 0, 1, 2);
    m_rightGrid->addWidget(m_bottom, 3, 1);
    m_removeBtn->setEnabled(false);
    m_preStepBtn->setEnabled(false);

    connect(m_addBtn, &QPushButton::clicked, this, [this](bool) { addMatrix(); });
    connect(m_removeBtn, &QPushButton::clicked, this, [this](bool) { deleteMatrix(); });
    connect(m_nextStepBtn, &QPushButton::clicked, this, &ManualToolDialog::slot_showNextCurves);
    connect(m_preStepBtn, &QPushButton::clicked, this, &ManualToolDialog::slot_showPreCurves);
    // The slots are named as text and looked up at run time in the plot's actual class, so a
    // tool's plot must declare them with these exact signatures. A mismatch still compiles and
    // only gives a warning when the dialog runs.
    connect(m_applyToOthers, SIGNAL(clicked()), m_plot, SLOT(slot_applyVariableToOthers()));
    connect(this, SIGNAL(signal_showNextCurves(int)), m_plot, SLOT(slot_showNextCurves(int)));
    connect(this, SIGNAL(signal_showPreCurves(int)), m_plot, SLOT(slot_showPreCurves(int)));
    connect(m_groupSize, SIGNAL(valueChanged(int)), m_plot, SLOT(slot_curveCntChanged(int)));
    connect(m_distance, SIGNAL(valueChanged(int)), m_plot, SLOT(slot_yOffSet(int)));
    if (m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &ManualToolDialog::enableOrDisableAddBtn);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the buttons for the node that is already current, as no change signal has been received
    // for it.
    enableOrDisableAddBtn();
    ManualToolData::keepTextsWhole(this);
    resize(1100, 750);
}

bool ManualToolDialog::canAddCurrentNode() const
{
    auto* node = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
    // False while a node is held, so the present one must be removed before another can be added.
    return node && !m_matrix && ManualToolData::mayChoose(node);
}

// Shared by the tree and the chained route. The plot must have its matrix before the group signal
// is sent, because that signal makes it show samples.
void ManualToolDialog::choose(QObject* node, const QString& name, const QString& guid)
{
    m_matrix = node;
    const int n = ManualToolData::sampleCount(node);
    // A size above the sample count starts over at 1 (the range alone would
    // clamp it to the count).
    const bool tooLarge = m_groupSize->value() > n;
    // Blocked so that the plot is not told of a new group size before it has the new matrix.
    m_groupSize->blockSignals(true);
    // Keeps the upper limit at 1 or more even for data without samples.
    m_groupSize->setRange(1, std::max(1, n));
    if (tooLarge)
        m_groupSize->setValue(1);
    m_groupSize->blockSignals(false);
    m_plot->setMatrix(node);
    emit signal_showNextCurves(m_groupSize->value());
    auto* item = new QListWidgetItem(name, m_list);
    item->setData(Qt::UserRole, guid);
    m_list->setCurrentItem(item);
    m_paramWidget->setEnabled(true);
}

void ManualToolDialog::addMatrix()
{
    if (canAddCurrentNode()) {
        auto* node = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
        choose(node, node->GetName(), node->GetGUID());
    }
    // Runs even when nothing was added, so that the buttons match the current state.
    enableOrDisableAddBtn();
}

// The data choice is hidden even for a null matrix, which leaves the dialog without input. If a
// node is already held, the new matrix is ignored.
void ManualToolDialog::setInputMatrix(NodeMatrix* matrix)
{
    setWindowTitle(m_chainedTitle);
    m_treeView->hide();
    m_addBtn->hide();
    m_removeBtn->hide();
    if (!matrix)
        return;
    if (!m_matrix)
        choose(matrix, matrix->GetName(), matrix->GetGUID());
    enableOrDisableAddBtn();
}

void ManualToolDialog::deleteMatrix()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // The plot lets go of its data before the dialog forgets the node.
    m_plot->clearMatrix();
    m_paramWidget->setEnabled(false);
    m_matrix = nullptr;
    // Deleting the item also takes it out of the list, so the count checked next is already zero
    // and Remove is switched off.
    delete item;
    enableOrDisableAddBtn();
}

void ManualToolDialog::enableOrDisableAddBtn()
{
    m_addBtn->setEnabled(canAddCurrentNode());
    m_removeBtn->setEnabled(m_list->count() > 0);
}

void ManualToolDialog::slot_showNextCurves()
{
    if (!m_matrix)
        return;
    // Runs while the old group is still on show, giving the tool a chance to act on it before the
    // plot moves on.
    beforeNextGroup();
    // Enabled before the signal, so that a slot which switches the button off again has the last
    // word.
    m_preStepBtn->setEnabled(true);
    emit signal_showNextCurves(m_groupSize->value());
}

void ManualToolDialog::slot_showPreCurves()
{
    if (!m_matrix)
        return;
    // Paging back means there is a later group again; as above, the signal comes after, so its
    // slots can still change the button.
    m_nextStepBtn->setEnabled(true);
    emit signal_showPreCurves(m_groupSize->value());
}

NodeMatrix* ManualToolDialog::makeResult(const arma::mat& result, const QString& suffix, const NodeBase* method) const
{
    // With no node there is nothing to copy, and an empty result means the tool has produced no
    // values.
    if (!m_matrix || result.is_empty())
        return nullptr;
    return ManualToolData::makeResult(m_matrix, result, m_project, suffix, method);
}
