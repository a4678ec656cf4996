/*
 * Adds four parameter widgets to the base dialog's grid and ties the limit of the LV box to the
 * master selection. Each matChanged signal leads to a new look at the master's row count. OK needs
 * both the base checks and equal master and slave shapes.
 */
#include "predict/ModelTransfer_PDS_Dialog.h"

#include "nodes/models/ModelKinds.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVector>

using KVB::Interfaces::ModelKind;
using KVB::Interfaces::ModelKinds;

ModelTransfer_PDS_Dialog::ModelTransfer_PDS_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                                                   QWidget* parent)
    : ModelTransferBaseDialog(treeModel, project, parent)
{
    frameLayout();
    setWindowTitle(tr("PDS Method for Model Transfer"));
    m_allowedModelTypes << modelTypes();
    connect(this, &ModelTransferBaseDialog::matChanged, this, &ModelTransfer_PDS_Dialog::updateRangeOfMaxPC);
}

void ModelTransfer_PDS_Dialog::frameLayout()
{
    // A second call must not build the widgets again, or the getters would lose the ones already
    // in the grid.
    if (m_lvs)
        return;
    QGridLayout* grid = parameterGrid();
    m_lvs = new QSpinBox;
    m_lvs->setSingleStep(1);
    m_lvs->setValue(7);
    m_window = new QSpinBox;
    m_window->setRange(1, 500);
    m_window->setSingleStep(1);
    m_window->setValue(5);
    m_tolerance = new QDoubleSpinBox;
    // Decimals come before the range: at the default two decimals, 0.0001 would be rounded to 0.
    m_tolerance->setDecimals(4);
    m_tolerance->setRange(0.0001, 0.9999);
    m_tolerance->setSingleStep(0.01);
    m_tolerance->setValue(0.0001);
    m_background = new QCheckBox(tr("Background Correction"));
    m_background->setChecked(true);
    grid->addWidget(new QLabel(tr("Number of LVs")), 1, 0);
    grid->addWidget(m_lvs, 1, 1);
    grid->addWidget(new QLabel(tr("Window Size")), 2, 0);
    grid->addWidget(m_window, 2, 1);
    grid->addWidget(new QLabel(tr("Tolerance")), 3, 0);
    grid->addWidget(m_tolerance, 3, 1);
    grid->addWidget(m_background, 4, 0);
}

void ModelTransfer_PDS_Dialog::updateRangeOfMaxPC()
{
    int rows = 0;
    QVector<QString> titles;
    // Without a usable master selection the previous range stays. With 5 rows the range is 1 to 4,
    // so a value of 7 drops to 4 and does not rise again by itself; 0 or 1 rows give 1 to 1.
    if (masterRowsAndYTitles(rows, titles))
        m_lvs->setRange(1, qMax(1, rows - 1));
}

void ModelTransfer_PDS_Dialog::setParaDefaultValue()
{
}

bool ModelTransfer_PDS_Dialog::checkSelectedData(bool full)
{
    const bool base = ModelTransferBaseDialog::checkSelectedData(full);
    const bool match = checkMasterSlaveMatch();
    return base && match;
}

const QList<int>& ModelTransfer_PDS_Dialog::modelTypes()
{
    static const QList<int> types =
        ModelKinds::modelTypes([](const ModelKind& kind) { return kind.takes(ModelKind::Transferred); });
    return types;
}
