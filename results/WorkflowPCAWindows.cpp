/*
 * Ties the combo boxes of the PCA workflow windows to slots and signals, so that a choice made in
 * one window can be repeated in another. A change runs the window's own slot and then goes out as
 * a signal; the setComboBox slots take an index from outside. In the T² window a change also
 * recomputes which samples lie above the limit, and the result goes to the node and out as a
 * signal.
 */
#include "results/WorkflowPCAWindows.h"

#include <QAction>
#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelScoresBase.h"

using namespace KVB::Interfaces;

MdiPCAScoresNew::MdiPCAScoresNew(Qtitan::RibbonPage* plotPage, NodeBase* node) : MdiModelScoresBase(plotPage, node)
{
    if (!scoresNode() || !m_valAction)
        return;
    // The node's flag and both actions are set before updatePlot, so the first drawing already
    // shows the calibration set alone.
    scoresNode()->setValShown(false);
    m_valAction->setChecked(false);
    m_calAction->setChecked(true);
    updatePlot();
    connect(m_significance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCAScoresNew::onComboBoxPercentChanged);
    connect(m_significance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCAScoresNew::signal_ComboBoxPercentChanged);
}

void MdiPCAScoresNew::onComboBoxPercentChanged(int)
{
}

// An index outside the list is ignored. Setting the index already chosen emits no change in Qt, so
// two windows that follow each other do not loop.
void MdiPCAScoresNew::setComboBoxPercentIndex(int index)
{
    if (m_significance && index >= 0 && index < m_significance->count())
        m_significance->setCurrentIndex(index);
}

MdiPCALeverageHotellingT2New::MdiPCALeverageHotellingT2New(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelLeverageHotellingsT2Base(plotPage, node)
{
    if (!m_limitCombo || !m_componentCombo)
        return;
    // Qt calls slots in the order of connection, so the outliers are recomputed before the signal
    // tells others of the change.
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCALeverageHotellingT2New::onComboBoxPCChanged);
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCALeverageHotellingT2New::signal_ComboBoxPCChanged);
    connect(m_limitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCALeverageHotellingT2New::onComboBoxPercentChanged);
    connect(m_limitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCALeverageHotellingT2New::signal_ComboBoxPercentChanged);
}

void MdiPCALeverageHotellingT2New::onComboBoxPercentChanged(int)
{
    reCalOutliers();
}

void MdiPCALeverageHotellingT2New::setComboBoxPercentIndex(int index)
{
    if (m_limitCombo && index >= 0 && index < m_limitCombo->count())
        m_limitCombo->setCurrentIndex(index);
}

void MdiPCALeverageHotellingT2New::onComboBoxPCChanged(int)
{
    reCalOutliers();
}

void MdiPCALeverageHotellingT2New::setComboBoxPC(int index)
{
    if (m_componentCombo && index >= 0 && index < m_componentCombo->count())
        m_componentCombo->setCurrentIndex(index);
}

void MdiPCALeverageHotellingT2New::reCalOutliers()
{
    NodeModelLeverageHotellingT2Base* n = t2Node();
    if (!n || !m_limitCombo || !m_componentCombo)
        return;
    NodeMatrix* t2 = n->getT2();
    NodeMatrix* limits = n->getLimits();
    const arma::mat* t = t2 ? t2->getMat() : nullptr;
    const arma::mat* l = limits ? limits->getMat() : nullptr;
    const int p = m_limitCombo->currentIndex(), k = m_componentCombo->currentIndex();
    // An empty combo box gives index -1, which must be caught before the cast to the unsigned
    // uword.
    if (!t || !l || p < 0 || k < 0 || arma::uword(p) >= l->n_rows || arma::uword(k) >= l->n_cols ||
        arma::uword(k) >= t->n_cols)
        return;
    // Limits have a row per level and a column per component choice; p = 1 and k = 2 compare
    // column 2 of T² with limits(1, 2).
    const double limit = (*l)(arma::uword(p), arma::uword(k));
    const QStringList& guids = t2->getRowGUIDs();
    QStringList outliers;
    // The shorter of rows and GUIDs ends the loop. A value equal to the limit is not marked.
    for (arma::uword i = 0; i < t->n_rows && int(i) < guids.size(); ++i)
        if ((*t)(i, arma::uword(k)) > limit)
            outliers.append(guids.at(int(i)));
    // An empty list is passed on too, which clears earlier marks.
    n->setMarkedGUIDs(outliers);
    emit markedDataGUIDsChangedSignal(outliers, true);
}

MdiPCAResidualsNew::MdiPCAResidualsNew(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResidualsBase(plotPage, node)
{
    if (!m_componentCombo)
        return;
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCAResidualsNew::onComboBoxPCChanged);
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiPCAResidualsNew::signal_ComboBoxPCChanged);
}

void MdiPCAResidualsNew::onComboBoxPercentChanged(int)
{
}

void MdiPCAResidualsNew::setComboBoxPercentIndex(int)
{
}

void MdiPCAResidualsNew::onComboBoxPCChanged(int)
{
}

void MdiPCAResidualsNew::setComboBoxPC(int index)
{
    if (m_componentCombo && index >= 0 && index < m_componentCombo->count())
        m_componentCombo->setCurrentIndex(index);
}

void MdiPCAResidualsNew::reCalOutliers()
{
}
