/*
 * Adapts the generic parameter dialog to COW alignment: it fits the spin box limits to the chosen
 * matrix and lets the dialog work either on its own or as a first step whose OK only closes it.
 */
#include "pretreat/Aliment_COWDialg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

using namespace KVB::Interfaces;

Aliment_COWDialg::Aliment_COWDialg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("COW (Correlation Optimized Warping) Method for Alignment"),
                          QStringLiteral("Pretreat_AlimentCOW.png"))
{
}

void Aliment_COWDialg::selfDoWhenMatChanged()
{
    int n = 0;
    // The upper limit never falls below 5: 100 variables give 5 to 99, while 4 variables leave
    // just 5.
    if (countVariables(n))
        m_panel->mSpinSegment->setRange(5, std::max(5, n - 1));
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles))
        m_panel->mSpinRefSample->setRange(1, std::max(1, n));
}

void Aliment_COWDialg::setManualOperationMode()
{
    m_manual = true;
    setWindowTitle(tr("COW with Manual Operation"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Next Step"));
}

void Aliment_COWDialg::doThisAfterPressOK()
{
    if (!m_manual) {
        PretreatBaseDialog::doThisAfterPressOK();
        return;
    }
    accept();
}
