/*
 * Plots one predicted column against its reference column as dots and keeps the node in step with
 * the choice. The constructor makes the curve and hands over to finishConstruction; createToolbar
 * fills a response combo and a size combo from the node's names and the matrices' column titles. A
 * change in either combo runs updatePlot, which stores both indices in the node, works out the two
 * columns and copies them into m_reference and m_predicted. shownSets gives the base class the
 * addresses of those two vectors, so updatePlot has to settle them before the marks are refreshed.
 */
#include "predict/MdiValidationPredictedReference.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"

using namespace KVB::Interfaces;

// The titles given here hold only until updatePlot puts in the chosen response and size. Without a
// node of this kind the constructor stops early, leaving no curve and no toolbar.
MdiValidationPredictedReference::MdiValidationPredictedReference(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeValidationPredictedReference::staticMetaObject, MarkRows,
                         Titles{QStringLiteral("Predicted vs. Reference"), QStringLiteral("Reference Y[PC 1]"),
                                QStringLiteral("Predicted Y[PC 1]")},
                         true)
{
    NodeValidationPredictedReference* n = referenceNode();
    if (!n)
        return;
    NodeMatrix* predicted = n->getPredictedMatrix();
    n->setCurrentPlotNodeMatrix(predicted, true);
    // A node without a first GUID list gets one sized by the predicted rows; a list it already has
    // is kept.
    if (n->getGuid1Proprty().isEmpty() && predicted)
        n->setGuid1Proprty(predicted->getRowGUIDs().size());
    m_curve = new ClassSymbolCurve(tr("External Validation Set"));
    m_curve->setGuid(n->getCurveGUID1());
    if (InternalScatterColProperty* p = n->getProperty1()) {
        m_curve->setDifferentShapes(p->differentShape);
        QwtPlotEx::applyScatterColProperty(p, m_curve);
    }
    // The curve must exist before updatePlot first draws, since that method uses m_curve without
    // testing it.
    ownPlotItem(m_curve);
    finishConstruction();
}

MdiValidationPredictedReference::~MdiValidationPredictedReference()
{
    // Done in this body because the members, among them the vectors the curve was drawn from, are
    // destroyed only after it ends.
    releasePlotItems();
}

NodeValidationPredictedReference* MdiValidationPredictedReference::referenceNode() const
{
    return static_cast<NodeValidationPredictedReference*>(m_resultNode);
}

void MdiValidationPredictedReference::createToolbar()
{
    NodeValidationPredictedReference* n = referenceNode();
    addSuggestedAction(nullptr);     // before the combos
    m_responseCombo = addToolCombo(QString(), 0, 70);
    m_componentCombo = addToolCombo(QString(), 0, 70);
    QStringList responses = n->getResponseNames();
    const NodeMatrix* reference = n->getReferenceMatrix();
    if (responses.isEmpty() && reference && !reference->getColNames().isEmpty())
        responses = reference->getColNames().first();
    const NodeMatrix* predicted = n->getPredictedMatrix();
    const int columns = predicted && !predicted->getColNames().isEmpty() ? predicted->getColNames().first().size() : 0;
    // Whole division: 6 predicted columns and 2 responses give 3 sizes. Columns left over after
    // the last full group are not offered.
    const int pcs = responses.isEmpty() ? 0 : columns / responses.size();
    // The sizes are the predicted matrix's own column titles ("PC 3",
    // "K = 2"; of several responses "PC 3 (y)"), "PC c" where it has none.
    // A model of one size titles its column with the response: that size
    // has no name, and the axis shows the response alone.
    const QStringList titles = columns > 0 ? predicted->getColNames().first() : QStringList();
    const QString ofResponse = QStringLiteral(" (%1)").arg(responses.value(0));
    QStringList pcItems;
    for (int c = 0; c < pcs; ++c) {
        // Reads the title of the first response in each group. With responses y1 and y2, c = 1
        // reads title 2, "PC 2 (y1)", which is cut to "PC 2".
        QString t = titles.value(c * int(responses.size())).trimmed();
        if (responses.size() > 1 && t.endsWith(ofResponse))
            t.chop(ofResponse.size());
        if (responses.contains(t))
            t.clear();
        else if (t.isEmpty())
            t = QStringLiteral("PC %1").arg(c + 1);
        pcItems << t;
    }
    fillCombo(m_responseCombo, responses, n->getResponseIndex());
    fillCombo(m_componentCombo, pcItems, n->getPCIndex());
    m_componentCombo->setEnabled(!(pcItems.size() == 1 && pcItems.first().isEmpty()));
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    // Connected after both combos are filled, so filling them does not run updatePlot through
    // these connections. For each change updatePlot is called before the property's slot, as Qt
    // calls slots in the order of connection.
    for (QComboBox* c : {m_responseCombo, m_componentCombo}) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiValidationPredictedReference::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
    if (n->isAtSuggested())
        optimalActionSlot();
}

QVector<MdiModelResultBase::ShownSet> MdiValidationPredictedReference::shownSets() const
{
    if (m_predictedColumn < 0)
        return {};
    // Addresses, not copies: the values behind them change with the next updatePlot.
    return {ShownSet{&m_reference, &m_predicted, referenceNode()->getPredictedMatrix()}};
}

void MdiValidationPredictedReference::updatePlot()
{
    NodeValidationPredictedReference* n = referenceNode();
    // createToolbar makes the size combo second, so once it exists the response combo does too.
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int r = m_responseCombo->currentIndex(), pc = m_componentCombo->currentIndex();
    n->setResponseIndex(r);
    n->setPCIndex(pc);
    updateSuggested(pc);
    const QString response = storedText(m_responseCombo);
    const QString size = storedText(m_componentCombo);
    setPlotTitles(QStringLiteral("Predicted vs. Reference"),
                  QStringLiteral("Reference Y [ ") + response + QStringLiteral(" ]"),
                  QStringLiteral("Predicted Y [ ") + response + (size.isEmpty() ? QString() : QStringLiteral(",  ") + size)
                      + QStringLiteral(" ]"));

    NodeMatrix* reference = n->getReferenceMatrix();
    NodeMatrix* predicted = n->getPredictedMatrix();
    const arma::mat* rm = reference ? reference->getMat() : nullptr;
    const arma::mat* pm = predicted ? predicted->getMat() : nullptr;
    // A node's own response name is a discriminant model's class column:
    // the one reference column of every response. Otherwise each response
    // has its own column.
    const int refColumn = !n->getResponseNames().isEmpty() && rm && rm->n_cols == 1 ? 0 : r;
    // The responses lie side by side within each size: of 2 responses, r = 1 and pc = 2 read
    // column 1 + 2 × 2 = 5. An empty combo's index of -1 gives -1, which draws nothing.
    const int predColumn = r < 0 || pc < 0 ? -1 : r + m_responseCombo->count() * pc;
    // Points are paired row by row, so both matrices need the same number of rows.
    const bool ok = rm && pm && rm->n_rows == pm->n_rows && rm->n_rows > 0 && refColumn >= 0 &&
                    arma::uword(refColumn) < rm->n_cols && predColumn >= 0 && arma::uword(predColumn) < pm->n_cols;
    if (ok) {
        m_reference = rm->col(arma::uword(refColumn));
        m_predicted = pm->col(arma::uword(predColumn));
        m_referenceColumn = refColumn;
        m_predictedColumn = predColumn;
        m_plotWidget->plotThis(m_curve, m_reference, m_predicted, QwtPlotCurve::Dots);
        setTableData(Qt::blue, Qt::blue, false, predicted, predColumn, reference, refColumn);
    } else {
        m_reference.reset();
        m_predicted.reset();
        // The -1 is what makes shownSets answer with no set.
        m_referenceColumn = m_predictedColumn = -1;
        m_curve->detach();
        forgetSeries(m_curve, 1);
        setTableData(Qt::blue, Qt::blue, false, nullptr, -1);
    }
    n->setCurrentPlotNodeMatrix(predicted, true);
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
