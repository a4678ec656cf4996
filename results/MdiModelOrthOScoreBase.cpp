#include "results/MdiModelOrthOScoreBase.h"

#include <QAction>
#include <QComboBox>

#include <climits>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelOScoreBase.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthOScoreBase::MdiModelOrthOScoreBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelInfluenceCommon(plotPage, node, NodeModelOScoreBase::staticMetaObject,
                              Titles{QStringLiteral("Orthogonal Scores"), QStringLiteral("Orthogonal X Score[PC1 + 1]"),
                                     QStringLiteral("X Score [PC1 + 1]")},
                              true)
{
    NodeModelOScoreBase* n = oscoreNode();
    if (!n)
        return;
    n->setCurrentPlotNodeMatrix(n->getOrthogonalCal(), true);
    createSampleCurves();
    finishConstruction();
}

NodeModelOScoreBase* MdiModelOrthOScoreBase::oscoreNode() const
{
    return static_cast<NodeModelOScoreBase*>(m_resultNode);
}

void MdiModelOrthOScoreBase::createToolbar()
{
    NodeModelOScoreBase* n = oscoreNode();
    addSetActions(n->isCalShown(), n->isValShown());
    addToolSeparator();
    // "Suggested PC" stands before both combos; it sets the "X" combo and
    // then the "Y" combo to its first item.
    addSuggestedAction(nullptr);
    m_xCombo = addToolCombo(QStringLiteral("X"), 0, 70);
    m_yCombo = addToolCombo(QStringLiteral("Y"), 0, 70);
    m_componentCombo = m_xCombo;
    // Item c of "X": orthogonal component c + 1, column c + 1 of the
    // orthogonal scores (column 0 holds the predictive score).
    fillCombo(m_yCombo, ResultLines::names(n->getPredictiveCal(), false), n->getYIndex());
    fillCombo(m_xCombo, ResultLines::names(n->getOrthogonalCal(), false).mid(1), n->getXIndex());
    for (QComboBox* c : {m_xCombo, m_yCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelOrthOScoreBase::updatePlot);
    connectToScatterPanel({m_calAction, m_valAction}, m_xCombo);
    connectToScatterPanel({}, m_yCombo);
    if (m_suggestedAction)
        connect(m_suggestedAction, &QAction::triggered, m_yCombo, [this] { m_yCombo->setCurrentIndex(0); });
    if (n->isAtSuggested()) {
        optimalActionSlot();
        m_yCombo->setCurrentIndex(m_yCombo->count() > 0 ? 0 : -1);
    }
}

void MdiModelOrthOScoreBase::updatePlot()
{
    NodeModelOScoreBase* n = oscoreNode();
    if (!n || !m_xCombo || !m_yCombo || !m_plotWidget)
        return;
    const int xi = m_xCombo->currentIndex(), yi = m_yCombo->currentIndex();
    n->setXIndex(xi);
    n->setYIndex(yi);
    n->setCalShown(m_calAction->isChecked());
    n->setValShown(m_valAction->isChecked());
    // The suggestion is shown with the first predictive score only.
    updateSuggested(yi == 0 ? xi : INT_MIN);

    setPlotTitles(QStringLiteral("Orthogonal Scores"), QStringLiteral("PC1 + %1").arg(xi + 1),
                  QStringLiteral("PC %1").arg(yi + 1));
    // x: orthogonal component xi + 1; y: predictive score column yi. The
    // cross-validated points come from the validation matrices and mark
    // their own rows.
    drawSets(xi < 0 ? -1 : xi + 1, yi, n->getOrthogonalCal(), n->getPredictiveCal(), n->getOrthogonalVal(),
             n->getPredictiveVal());
}
