/*
 * Gives the variable-selection panes their common frame and links the frame core to one holder
 * node and one data matrix. setupFrame has the core build its widgets, rearranges them for use
 * inside a page and connects the signals that the emit hooks raise to their handlers. The count
 * and name queries answer from the data matrix, while the centring and scaling calls pass through
 * to the core and keep a copy of the code.
 */
#include "varsel/VarSelectBaseWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {

// The command holds zero-based indices, the line edits show numbers from one: indices 0 and 4 give
// "1,5", and no indices give an empty text.
QString indexText(const arma::Col<unsigned int>& indices)
{
    QStringList parts;
    for (unsigned int i : indices)
        parts << QString::number(i + 1);
    return parts.join(QLatin1Char(','));
}

} // namespace

VarSelectBaseWidget::VarSelectBaseWidget(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : QWidget(parent), m_holder(holder), m_data(data)
{
    // Null when the holder is some other kind of node, so batchNode is set just for a
    // batch-treatment holder.
    batchNode = qobject_cast<NodeBatchTreatment*>(holder);
}

VarSelectBaseWidget::~VarSelectBaseWidget() = default;

QSize VarSelectBaseWidget::sizeHint() const
{
    return QSize(1200, 900);
}

bool VarSelectBaseWidget::isLockedProject() const
{
    // Without a project info node the project counts as unlocked.
    return gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction();
}

// Call it once per pane: it installs a layout on the widget, and Qt refuses a second one. A null
// panel is accepted and leaves the first row of the advanced options empty.
void VarSelectBaseWidget::setupFrame(QWidget* panel)
{
    // Has to come first, since the tab widget, labels, boxes and buttons placed below are not
    // created in this function.
    buildFrame(panel);

    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->setContentsMargins(0, 0, 0, 0);
    frameBox->addWidget(tabWidget);
    tabWidget->tabBar()->hide();
    outer->addWidget(frame);

    // Latent variables and the advanced options: the method's panel, then
    // centring and scaling, which the pane keeps hidden.
    advancedCheckBox = new QCheckBox(tr("advanced options setting"), this);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(advancedCheckBox);
    checkRow->addStretch();
    advancedContainer = new QWidget(this);
    auto* advancedGrid = new QGridLayout(advancedContainer);
    advancedGrid->setContentsMargins(0, 0, 0, 0);
    if (panel)
        advancedGrid->addWidget(panel, 0, 0, 1, 4);
    advancedGrid->addWidget(centerLabel, 1, 0);
    advancedGrid->addWidget(centerComboBox, 1, 1);
    advancedGrid->addWidget(scaleLabel, 1, 2);
    advancedGrid->addWidget(scaleComboBox, 1, 3);
    advancedGrid->setColumnStretch(1, 1);
    advancedGrid->setColumnStretch(3, 1);
    advancedGrid->setColumnMinimumWidth(0, 110);
    advancedGrid->setColumnMinimumWidth(2, 110);
    for (QWidget* w : {static_cast<QWidget*>(centerLabel), static_cast<QWidget*>(centerComboBox),
                       static_cast<QWidget*>(scaleLabel), static_cast<QWidget*>(scaleComboBox)})
        w->hide();
    advancedContainer->hide();
    // The class is matched by name, so renaming either MIA property widget without changing the
    // string would silently give it the ordinary layout. For MIA the check box takes columns 0 and
    // 1 and the latent variables 2 and 3; otherwise the two pairs swap.
    const bool mia = panel && (panel->inherits("varSelect_MIASVC_PropertyWidget") ||
                               panel->inherits("varSelect_MIASVR_PropertyWidget"));
    const int lvColumn = mia ? 2 : 0;
    const int checkColumn = mia ? 0 : 2;
    paraGridLayout->addWidget(maxPCLabel, 0, lvColumn);
    paraGridLayout->addWidget(maxPCSpinBox, 0, lvColumn + 1);
    paraGridLayout->addLayout(checkRow, 0, checkColumn, 1, 2);
    paraGridLayout->addWidget(advancedContainer, 1, 0, 1, 4);
    // These go through the overrides of this class, so centerCode becomes 0 and scaleCode -1 along
    // with the core's selection.
    selectCenterMethod(0);
    selectScaleMethod(-1);

    maxVarNumLabel->hide();
    maxVarNumSpinBox->hide();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(defaultParaBtn);
    buttonRow->addStretch(0);
    buttonRow->addWidget(buttonBox);
    outer->addLayout(buttonRow);
    computeBtn->hide();
    defaultParaBtn->hide();
    buttonBox->hide();

    // In a locked project the values can be seen but not edited. The advanced check box is not in
    // the list, so its options can still be unfolded.
    if (isLockedProject()) {
        for (QWidget* w :
             {static_cast<QWidget*>(thresholdSpinBox), static_cast<QWidget*>(maxVarNumSpinBox),
              static_cast<QWidget*>(includeLineEdit), static_cast<QWidget*>(excludeLineEdit),
              static_cast<QWidget*>(includeSelectBtn), static_cast<QWidget*>(excludeSelectBtn),
              static_cast<QWidget*>(segmentSelectBtn), static_cast<QWidget*>(notFoundLineEdit),
              static_cast<QWidget*>(segmentLineEdit), static_cast<QWidget*>(segNumSpinBox),
              static_cast<QWidget*>(samplesPerSegSpinBox), static_cast<QWidget*>(maxPCSpinBox),
              static_cast<QWidget*>(centerComboBox), static_cast<QWidget*>(scaleComboBox),
              static_cast<QWidget*>(cvTypeComboBox), static_cast<QWidget*>(computeBtn),
              static_cast<QWidget*>(defaultParaBtn)})
            w->setEnabled(false);
    }

    // Qt runs the slots of one signal in the order they were connected, so doWhenMatChanged has
    // finished before the pane's own selfDoWhenMatChanged starts.
    connect(this, &VarSelectBaseWidget::matChanged, this, [this] { doWhenMatChanged(); });
    connect(this, &VarSelectBaseWidget::matChanged, this, &VarSelectBaseWidget::selfDoWhenMatChanged);
    connect(this, &VarSelectBaseWidget::fixedParaChanged, this, &VarSelectBaseWidget::doWhenFixedParaChanged);
    connect(this, &VarSelectBaseWidget::writeCol3Succ, this, [this] { updateWholeTableWiget(); });
    connect(this, &VarSelectBaseWidget::updateNotFoundLineEditSignal, this, [this] { updateNotFoundLineEdit(); });
    connect(advancedCheckBox, &QCheckBox::stateChanged, this, &VarSelectBaseWidget::slot_AdvancedOptions_changed);
}

void VarSelectBaseWidget::slot_AdvancedOptions_changed()
{
    if (advancedContainer)
        advancedContainer->setVisible(advancedCheckBox->checkState() != Qt::Unchecked);
}

bool VarSelectBaseWidget::hasNoData()
{
    return !m_data;
}

// False means there is no matrix node at all; a node without a matrix gives true with a count of
// 0. For a 60 x 700 matrix this gives 60, and getVariableCount gives 700.
bool VarSelectBaseWidget::getSampleCount(int& n)
{
    n = 0;
    if (!m_data)
        return false;
    n = m_data->getMat() ? int(m_data->getMat()->n_rows) : 0;
    return true;
}

bool VarSelectBaseWidget::getVariableCount(int& p)
{
    p = 0;
    if (!m_data)
        return false;
    p = m_data->getMat() ? int(m_data->getMat()->n_cols) : 0;
    return true;
}

QStringList VarSelectBaseWidget::getYNames()
{
    QStringList names;
    if (m_data)
        for (const QString& title : m_data->getY_Title())
            names << title;
    return names;
}

// Reading also refreshes centerCode, so the copy is current after this call even if the selection
// changed without selectCenterMethod.
int VarSelectBaseWidget::currentCenterMethod()
{
    centerCode = VarSelectFrameCore::currentCenterMethod();
    return centerCode;
}

int VarSelectBaseWidget::currentScaleMethod()
{
    scaleCode = VarSelectFrameCore::currentScaleMethod();
    return scaleCode;
}

void VarSelectBaseWidget::selectCenterMethod(int code)
{
    VarSelectFrameCore::selectCenterMethod(code);
    centerCode = code;
}

void VarSelectBaseWidget::selectScaleMethod(int code)
{
    VarSelectFrameCore::selectScaleMethod(code);
    scaleCode = code;
}

// Does nothing until the command is set and the frame's widgets exist.
void VarSelectBaseWidget::setParameterValue()
{
    if (!command || !maxVarNumSpinBox)
        return;
    maxVarNumSpinBox->setValue(command->getMaxVarNum());
    thresholdSpinBox->setValue(command->getThredShold());
    if (!command->getForcedIn().is_empty())
        includeLineEdit->setText(indexText(command->getForcedIn()));
    if (!command->getForcedOut().is_empty())
        excludeLineEdit->setText(indexText(command->getForcedOut()));
}

void VarSelectBaseWidget::changeSort(int column)
{
    VarSelectFrameCore::changeSort(column);
}

void VarSelectBaseWidget::resetResultSort()
{
    VarSelectFrameCore::resetResultSort();
}
