/*
 * Runs one of six normalisation commands on the chosen data. Five are created here and the sixth,
 * the peak command, belongs to the base template; m_active only points at the one in use. Each
 * calculation first reads the radio buttons, then runs the chosen command.
 */
#include "pretreat/NormalizeDlg.h"

#include <QRadioButton>
#include <QSpinBox>

using namespace KVB::Interfaces;

NormalizeDlg::NormalizeDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Sample Normalization"), QStringLiteral("Pretreat_GroupNormalization.png"),
                          false, true)
{
    m_area = new NodeCommandPretreatNormalizeAreaNorm(QString(), nullptr);
    m_unit = new NodeCommandPretreatNormalizeUnitVector(QString(), nullptr);
    m_mean = new NodeCommandPretreatNormalizeMeanNorm(QString(), nullptr);
    m_max = new NodeCommandPretreatNormalizeMaxNorm(QString(), nullptr);
    m_range = new NodeCommandPretreatNormalizeRangeNorm(QString(), nullptr);
    m_active = m_area;
}

NormalizeDlg::~NormalizeDlg()
{
    // m_active is not deleted: it aliases one of these or m_command, which the base destructor
    // frees.
    delete m_area;
    delete m_unit;
    delete m_mean;
    delete m_max;
    delete m_range;
}

void NormalizeDlg::selectActiveCommand()
{
    if (m_panel->mRadioArea->isChecked())
        m_active = m_area;
    else if (m_panel->mRadioUnitVector->isChecked())
        m_active = m_unit;
    else if (m_panel->mRadioMean->isChecked())
        m_active = m_mean;
    else if (m_panel->mRadioMax->isChecked())
        m_active = m_max;
    else if (m_panel->mRadioRange->isChecked())
        m_active = m_range;
    else if (m_panel->mRadioPeak->isChecked())
        m_active = m_command;
    else
        m_active = m_area;
}

void NormalizeDlg::calculate()
{
    if (!readyToCalculate())
        return;
    selectActiveCommand();
    // The panel is tied to the peak command, so the other five run without setParas().
    if (m_panel->mRadioPeak->isChecked())
        m_panel->setParas();
    finishCalculation(runCommand(m_input, m_active, QStringList()));
}

void NormalizeDlg::selfDoWhenMatChanged()
{
    int n = 0;
    // With 100 variables the peak index runs from 1 to 100.
    if (countVariables(n))
        m_panel->mSpinPeakIndex->setRange(1, n);
}
