#pragma once

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "varsel/dialogs/VarSelModelSteps.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// An S-plot dialog: Cmd fits an O-PLS (Regression: x and y weights) or
// O-PLS-DA model (x weights only) and selects by the loadings. The dialog
// draws the S-plot itself: every variable at (loading, correlation), the
// threshold as two vertical lines at plus and minus its value, the selected
// and forced variables marked on top; a press near a point names its
// variable in the canvas's tool tip. The table lists the selection in two
// columns.
template <class Cmd, bool Regression>
class VarSelSplotDialogT : public VarSelModelSteps<VarSelectBaseDialog>
{
    using Base = VarSelModelSteps<VarSelectBaseDialog>;

public:
    ~VarSelSplotDialogT() override
    {
        delete batchNode;
        batchNode = nullptr;
    }

    Cmd* methodCommand() const { return m_command; }
    QwtPlotCurve* allCurve() const { return m_all; }
    QwtPlotCurve* plusLine() const { return m_plus; }
    QwtPlotCurve* minusLine() const { return m_minus; }
    QwtPlotCurve* selectedCurve() const { return m_selected; }
    QwtPlotCurve* includedCurve() const { return m_included; }
    QwtPlotCurve* excludedCurve() const { return m_excluded; }

    void on_computeBtn_clicked() override
    {
        if (runSelection([this] { fillCommand(); }) != 0)
            return;
        if (!resultFits()) {
            showCalculationFailed();
            return;
        }
        initSplot();
        drawSplotThresholdLines(thresholdSpinBox->value());
        drawSplotVariableStates();
        fillResultTableNoValue(m_command);
    }

    void on_okBtn_clicked() override { applySelection(m_command); }

    void doWhenFixedParaChanged() override
    {
        if (!resultShown || !m_all)
            return;
        writeFixedParameters(m_command);
        if (!m_command->reSelectVar() || !resultFits())
            return;
        drawSplotThresholdLines(thresholdSpinBox->value());
        drawSplotVariableStates();
        fillResultTableNoValue(m_command);
    }

    void selfDoWhenMatChanged() override { limitModelRanges(); }

    void setParaDefaultValue() override
    {
        loadModelDefaults(KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Cmd>(m_recordKey));
    }

    void saveOtherPara() override { m_otherPara = currentModelOtherPara(); }

    bool isOtherParaChanged() override { return isModelOtherParaDiff(m_otherPara, currentModelOtherPara()); }

    // A press on the canvas names the nearest variable (within 10 pixels) in
    // the canvas's tool tip; the press goes on to the zoomer and panner.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (resultPlot && watched == resultPlot->canvas() && event->type() == QEvent::MouseButtonPress) {
            showVariableToolTip(static_cast<QMouseEvent*>(event)->pos());
            return false;
        }
        return Base::eventFilter(watched, event);
    }

protected:
    VarSelSplotDialogT(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                       const QString& icon, const QString& recordKey)
        : Base(treeModel, projectNode, parent), m_recordKey(recordKey)
    {
        setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
        setupFrame(nullptr);
        resultPlot->setAxisTitle(QwtPlot::xBottom, QStringLiteral("X-Loading"));
        resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("Corr(tp,X)"));
        resultPlot->canvas()->installEventFilter(this);
        dropValueColumn();
        takeOutCrossValidationPage();
        batchNode = new KVB::Interfaces::NodeBatchTreatment(QStringLiteral("Batchtreatment"), nullptr);
        m_command = new Cmd(batchNode);
        setModelRanges(0.01);
        thresholdSpinBox->setDecimals(2);
        setParaDefaultValue();
    }

    // The leaf's translated titles of the three state curves.
    void setStateTitles(const QString& selected, const QString& included, const QString& excluded)
    {
        m_stateTitles = QStringList{selected, included, excluded};
    }

private:
    void fillCommand()
    {
        writeFixedParameters(m_command);
        const arma::rowvec noWeights;
        const auto center = KVB::CDataPretreat::CenterMethod(currentCenterMethod());
        const auto scale = KVB::CDataPretreat::ScaleMethod(currentScaleMethod());
        if (Regression)
            m_command->setParm(1, maxPCSpinBox->value(), noWeights, noWeights, center, scale);
        else
            m_command->setParm(1, maxPCSpinBox->value(), noWeights, center, scale);
    }

    // Both result rows hold one value per variable and every selected index
    // is one of them; a run that left less is taken as failed.
    bool resultFits() const
    {
        const arma::mat& p = m_command->getLoadings();
        const arma::mat& c = m_command->getCorrelations();
        if (p.n_rows == 0 || c.n_rows == 0 || c.n_cols == 0 || p.n_cols != c.n_cols)
            return false;
        for (unsigned int s : m_command->getSelectedIndex())
            if (s >= c.n_cols)
                return false;
        return true;
    }

    arma::rowvec loadingRow() const { return m_command->getLoadings().row(m_command->getLoadings().n_rows - 1); }
    arma::rowvec correlationRow() const
    {
        return m_command->getCorrelations().row(m_command->getCorrelations().n_rows - 1);
    }

    static QwtPlotCurve* makeCurve(const QString& title, QwtSymbol::Style style, const QBrush& brush,
                                   const QColor& pen, QwtPlotCurve::CurveStyle curveStyle, bool inLegend)
    {
        auto* curve = new QwtPlotCurve(title);
        curve->setStyle(curveStyle);
        curve->setPen(QPen(pen));
        if (style != QwtSymbol::NoSymbol)
            curve->setSymbol(new QwtSymbol(style, brush, QPen(pen), QSize(5, 5)));
        curve->setItemAttribute(QwtPlotItem::Legend, inLegend);
        curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, inLegend);
        return curve;
    }

    // Builds the S-plot: every variable as a blue disc, the (empty)
    // threshold lines and state curves, the legend above.
    void initSplot()
    {
        resultPlot->setAutoReplot(false);
        resultPlot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
        const arma::rowvec x = loadingRow();
        const arma::rowvec y = correlationRow();
        m_all = makeCurve(QStringLiteral("All"), QwtSymbol::Ellipse, QBrush(Qt::blue), Qt::blue, QwtPlotCurve::Dots,
                          true);
        m_all->setSamples(x.memptr(), y.memptr(), int(y.n_elem));
        m_all->attach(resultPlot);
        resultPlot->setAxisAutoScale(QwtPlot::xBottom);
        resultPlot->setAxisAutoScale(QwtPlot::yLeft);
        resultPlot->replot();
        resultPlot->show();
        m_plus = makeCurve(QString(), QwtSymbol::NoSymbol, QBrush(), Qt::black, QwtPlotCurve::Lines, false);
        m_minus = makeCurve(QString(), QwtSymbol::NoSymbol, QBrush(), Qt::black, QwtPlotCurve::Lines, false);
        m_plus->attach(resultPlot);
        m_minus->attach(resultPlot);
        const QStringList titles = m_stateTitles.size() == 3
                                       ? m_stateTitles
                                       : QStringList{QStringLiteral("Selected"), QStringLiteral("Included by Force"),
                                                     QStringLiteral("Excluded by Force")};
        m_selected = makeCurve(titles[0], QwtSymbol::Ellipse, QBrush(Qt::red), Qt::blue, QwtPlotCurve::Dots, true);
        m_included = makeCurve(titles[1], QwtSymbol::Ellipse, QBrush(Qt::yellow), Qt::blue, QwtPlotCurve::Dots, true);
        m_excluded =
            makeCurve(titles[2], QwtSymbol::XCross, QBrush(Qt::NoBrush), Qt::darkMagenta, QwtPlotCurve::Dots, true);
        m_selected->attach(resultPlot);
        m_included->attach(resultPlot);
        m_excluded->attach(resultPlot);
        resultPlot->insertLegend(new QwtLegend, QwtPlot::TopLegend);
        resultShown = true;
    }

    // Two vertical lines at plus and minus t over the range of the
    // correlations; zooming out returns to the whole plot.
    void drawSplotThresholdLines(double t)
    {
        const arma::rowvec c = correlationRow();
        const double lo = c.min();
        const double hi = c.max();
        m_plus->setSamples(QVector<QPointF>{QPointF(t, lo), QPointF(t, hi)});
        m_minus->setSamples(QVector<QPointF>{QPointF(-t, lo), QPointF(-t, hi)});
        resultPlot->setAxisAutoScale(QwtPlot::xBottom);
        resultPlot->setAxisAutoScale(QwtPlot::yLeft);
        resultPlot->updateAxes();
        if (auto* zoomer = resultPlot->canvas()->findChild<QwtPlotZoomerEx*>())
            zoomer->setZoomBase(true);
        resultPlot->replot();
    }

    // The selected, forced-in and forced-out variables at their S-plot
    // places; forced points are drawn whether or not they were selected.
    void drawSplotVariableStates()
    {
        const arma::rowvec x = loadingRow();
        const arma::rowvec y = correlationRow();
        auto pointsOf = [&](const arma::Col<unsigned int>& indices) {
            QVector<QPointF> points;
            for (unsigned int i : indices)
                if (i < y.n_elem)
                    points << QPointF(x(i), y(i));
            return points;
        };
        m_selected->setSamples(pointsOf(m_command->getSelectedIndex()));
        m_included->setSamples(pointsOf(forceIncludeIndices()));
        m_excluded->setSamples(pointsOf(forceExcludeIndices()));
        resultPlot->replot();
    }

    void showVariableToolTip(const QPoint& pos)
    {
        if (!m_all)
            return;
        double distance = 0;
        const int i = m_all->closestPoint(pos, &distance);
        resultPlot->canvas()->setToolTip(i >= 0 && distance < 10 ? QStringLiteral("Variable%1").arg(i + 1) : QString());
    }

    Cmd* m_command = nullptr;
    ModelOtherPara m_otherPara;
    QString m_recordKey;
    QStringList m_stateTitles;
    QwtPlotCurve* m_all = nullptr;
    QwtPlotCurve* m_plus = nullptr;
    QwtPlotCurve* m_minus = nullptr;
    QwtPlotCurve* m_selected = nullptr;
    QwtPlotCurve* m_included = nullptr;
    QwtPlotCurve* m_excluded = nullptr;
};
