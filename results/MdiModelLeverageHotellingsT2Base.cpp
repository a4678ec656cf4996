/*
 * Draws one value per sample, Hotelling's T2 or leverage, for the model chosen in a combo, with a
 * horizontal limit line in the T2 view. updatePlot writes the toolbar state to the node, picks the
 * matrix and column, and redraws curve, table and marks. updateRedLine moves the limit line
 * separately, so a new level does not redraw the curve. Both actions and both combos must exist
 * before either does its work, and the two actions exclude each other.
 */
#include "results/MdiModelLeverageHotellingsT2Base.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelLeverageHotellingsT2Base(plotPage, node, false)
{
}

// Without a node of the expected class the constructor stops early, leaving the curves and toolbar
// pointers null; updatePlot and updateRedLine therefore test for the node first.
MdiModelLeverageHotellingsT2Base::MdiModelLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                                   bool orthModels)
    : MdiModelResultBase(plotPage, node, NodeModelLeverageHotellingT2Base::staticMetaObject, MarkRows,
                         Titles{QStringLiteral("Hotelling's T2 Statistics"),
                                orthModels ? QStringLiteral("Sample [PC1 + 1]") : QStringLiteral("Sample [PC 1]"),
                                QStringLiteral("Hotelling's T2")}),
      m_orthModels(orthModels)
{
    NodeModelLeverageHotellingT2Base* n = t2Node();
    if (!n)
        return;
    m_curve = lineCurve(QString(), QStringLiteral("main"));
    ownPlotItem(m_curve);
    auto* line = new TaggedCurve(QString());
    // A pen width of 0 is cosmetic in Qt: the line stays one pixel wide at any scale.
    line->setPen(QPen(Qt::red, 0, Qt::SolidLine));
    line->setItemAttribute(QwtPlotItem::Legend, false);
    line->attach(m_plotWidget->getPlot());
    m_limitLine = line;
    ownPlotItem(m_limitLine);
    // Both curves must exist by now, since updatePlot uses m_curve unchecked. The limit line is
    // set last because it reads the T2 action and both combos.
    finishConstruction();
    updateRedLine();
}

MdiModelLeverageHotellingsT2Base::~MdiModelLeverageHotellingsT2Base()
{
    releasePlotItems();
}

NodeModelLeverageHotellingT2Base* MdiModelLeverageHotellingsT2Base::t2Node() const
{
    // The cast is unchecked, so it relies on m_resultNode being null or of the class whose meta
    // object the constructor passes to the base.
    return static_cast<NodeModelLeverageHotellingT2Base*>(m_resultNode);
}

void MdiModelLeverageHotellingsT2Base::createToolbar()
{
    NodeModelLeverageHotellingT2Base* n = t2Node();
    m_t2Action = addToolAction("modelToolbarT2Action.png", tr("T2 Value"), true, n->isT2Shown());
    m_levAction = addToolAction("modelToolbarLevAction.png", tr("Leverage Value"), true, n->isLeverageShown());
    // Settled before the slots are connected, so correcting a stored state with both or neither
    // view chosen does not run them.
    settleExactlyOne(m_t2Action, m_levAction);
    connectChecked(m_t2Action, &MdiModelLeverageHotellingsT2Base::t2ActionSlot);
    connectChecked(m_levAction, &MdiModelLeverageHotellingsT2Base::levActionSlot);
    // The limit of the level and component chosen now once T² shows again.
    connect(m_t2Action, &QAction::triggered, this, &MdiModelLeverageHotellingsT2Base::updateRedLine);

    QComboBox* component = addToolCombo(QString(), 0, 70);
    addSuggestedAction(component);
    m_limitCombo = addToolCombo(QString(), 0, 70);
    NodeMatrix* lev = n->getLeverage();
    NodeMatrix* limits = n->getLimits();
    const QStringList models = lev && !lev->getColNames().isEmpty() ? lev->getColNames().first() : QStringList();
    // An O-PLS series is offered from model 1 on.
    fillCombo(component, m_orthModels ? QStringList(models.mid(1)) : models, n->getComponentIndex());
    // The items are the row names of the limit matrix, so the combo index is used directly as a
    // row in updateRedLine.
    fillCombo(m_limitCombo,
              limits && !limits->getRowNames().isEmpty() ? limits->getRowNames().first() : QStringList(),
              n->getLimitIndex());
    // A component change needs both slots, as the curve and the limit depend on it. A level change
    // below needs only the line.
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelLeverageHotellingsT2Base::updatePlot);
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelLeverageHotellingsT2Base::updateRedLine);
    connect(m_limitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelLeverageHotellingsT2Base::updateRedLine);
    if (n->isAtSuggested())
        optimalActionSlot();
}

void MdiModelLeverageHotellingsT2Base::t2ActionSlot()
{
    // The exclusive rule is applied first, because it may change the check state that decides
    // whether the line is attached.
    keepExactlyOne(m_t2Action, m_levAction);
    if (m_t2Action->isChecked() && m_plotWidget)
        m_limitLine->attach(m_plotWidget->getPlot());
    else
        m_limitLine->detach();
}

// The mirror of t2ActionSlot: the line is on the plot exactly when leverage is not the checked
// view.
void MdiModelLeverageHotellingsT2Base::levActionSlot()
{
    keepExactlyOne(m_levAction, m_t2Action);
    if (m_levAction->isChecked())
        m_limitLine->detach();
    else if (m_plotWidget)
        m_limitLine->attach(m_plotWidget->getPlot());
}

QVector<MdiModelResultBase::ShownSet> MdiModelLeverageHotellingsT2Base::shownSets() const
{
    if (!m_drawn)
        return {};
    return {ShownSet{&m_x, &m_y, m_drawn}};
}

void MdiModelLeverageHotellingsT2Base::updatePlot()
{
    NodeModelLeverageHotellingT2Base* n = t2Node();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    // The combo index, not the matrix column, is what the node stores, so a saved choice fits the
    // combo again when the toolbar is next built.
    const int k = m_componentCombo->currentIndex();
    n->setComponentIndex(k);
    n->setLimitIndex(m_limitCombo->currentIndex());
    n->setT2Shown(m_t2Action->isChecked());
    n->setLeverageShown(m_levAction->isChecked());
    updateSuggested(k);
    // The matrix column of combo item k (an empty combo: none).
    const int column = k < 0 ? -1 : (m_orthModels ? k + 1 : k);

    const bool t2 = m_t2Action->isChecked();
    NodeMatrix* m = t2 ? n->getT2() : n->getLeverage();
    // The level has no effect in the leverage view, where the limit line is detached.
    m_limitCombo->setEnabled(t2);
    const QString component = storedText(m_componentCombo);
    if (t2)
        setPlotTitles(QStringLiteral("Hotelling's T2 Statistics"), QStringLiteral("Sample [") + component + QLatin1Char(']'),
                      QStringLiteral("Hotelling's T2"));
    else
        setPlotTitles(QStringLiteral("Leverage"),
                      (m_orthModels ? QStringLiteral("Leverage[") : QStringLiteral("Leverage [")) + component +
                          QLatin1Char(']'),
                      QStringLiteral("Leverage"));
    setAxisNames(m && !m->getRowNames().isEmpty() ? m->getRowNames().first() : QStringList());

    const arma::mat* v = m ? m->getMat() : nullptr;
    // In an O-PLS window combo item 2 reads column 3, in an ordinary one column 2. An empty combo
    // keeps -1 instead of becoming -1 + 1 = 0, which would draw a model that is not on offer.
    if (v && column >= 0 && arma::uword(column) < v->n_cols) {
        m_y = v->col(arma::uword(column));
        // Samples are numbered from 1, so a matrix of 3 rows gets x values 1, 2 and 3.
        m_x = arma::regspace(1.0, double(v->n_rows));
        m_curve->setTitle(t2 ? QStringLiteral("Hotelling T2") : tr("Leverage Sample"));
        forgetSeries(m_curve, 0);
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Lines);
        n->setCurrentPlotNodeMatrix(m, true);
        // Remembers which of the two matrices is on screen, so that shownSets ties the points to
        // the rows of that one.
        m_drawn = m;
        setTableData(Qt::blue, Qt::blue, false, m, column);
    } else {
        // No such component (an empty selector): nothing drawn.
        m_x.reset();
        m_y.reset();
        m_curve->detach();
        forgetSeries(m_curve, 0);
        m_drawn = nullptr;
        setTableData(Qt::blue, Qt::blue, false, nullptr, -1);
    }
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}

// Does nothing in the leverage view. A level or component changed there reaches the line when T2
// is switched on again, through the extra connection made in createToolbar.
void MdiModelLeverageHotellingsT2Base::updateRedLine()
{
    NodeModelLeverageHotellingT2Base* n = t2Node();
    if (!n || !m_t2Action || !m_t2Action->isChecked() || !m_plotWidget)
        return;
    NodeMatrix* limits = n->getLimits();
    const arma::mat* l = limits ? limits->getMat() : nullptr;
    const int level = m_limitCombo->currentIndex(), k = m_componentCombo->currentIndex();
    // Negative indices from empty combos are refused before the casts to unsigned. Each index is
    // checked against its own dimension: level against rows, component against columns.
    if (!l || level < 0 || k < 0 || arma::uword(level) >= l->n_rows || arma::uword(k) >= l->n_cols)
        return;   // the line stays as it was
    // Limit column k belongs to combo item k, for either numbering.
    const double L = (*l)(arma::uword(level), arma::uword(k));
    // The leverage matrix supplies the sample count for the line's length. With 40 samples it runs
    // from (0, L) to (40, L), under points at 1 to 40; without that matrix both ends fall on x =
    // 0.
    NodeMatrix* lev = n->getLeverage();
    const double count = lev && lev->getMat() ? double(lev->getMat()->n_rows) : 0.0;
    m_limitLine->setSamples(QVector<QPointF>{QPointF(0.0, L), QPointF(count, L)});
    m_plotWidget->getPlot()->replot();
}
