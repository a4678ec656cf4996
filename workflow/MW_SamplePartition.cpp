/*
 * Builds the page that splits the normal samples into a calibration and a validation set and
 * records the choice in the step node. The user picks a function, a distance and a calibration
 * count; selection() turns these into row indices, computeSamplePartition() hands them to the
 * node, and two direct connections link the node with the marks of the score plot. Next Step reads
 * the selection back from the node rather than from the spin boxes, checks both set sizes and has
 * the node rebuild the sets when its settings changed. Without a PCA score plot no widgets are
 * made, so several methods test their pointers for null.
 */
#include "workflow/MW_SamplePartition.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/PCA.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

namespace {

QIcon partitionIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// Codes of the function combo's items.
enum PartitionFunction { FunctionRandom = 0, FunctionKS = 1, FunctionSPXY = 2, FunctionKSScores = 3 };

} // namespace

MW_SamplePartition::MW_SamplePartition(Qtitan::RibbonPage* plotPage, Pattern_SamplePartition* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_nodePartition(node)
{
    init_frame();
}

// Leaves early, with the widget pointers still null, when the ribbon page, the step node or the
// score plot is absent. The order below matters: widgets are made and filled first, then
// connected, then laid out, and the starting values are set last.
void MW_SamplePartition::init_frame()
{
    if (!plotRibbonPage() || !m_nodePartition)
        return;
    // The score plot is reached in three steps: the PCA model by the GUID the step node holds, its
    // plots folder, and in that folder the node tagged Scores. A miss at one step makes the next
    // pointer null instead of being dereferenced.
    NodeBase* model = m_nodePartition->FindNodeInWholeTree(m_nodePartition->getPCAModelGUID());
    NodeBase* plots = model ? model->GetSubNode(NodeType::FolderPlots, false) : nullptr;
    m_scoresNode = plots ? qobject_cast<NodePCAScores*>(
                               plots->GetSubNodeByTag(NodePCAScores::Type, QStringLiteral("Scores"), true))
                         : nullptr;
    if (!m_scoresNode)
        return;

    m_scores = new MdiPCAScoresNew(plotRibbonPage(), m_scoresNode);
    m_scores->setParent(this);
    // Marks travel both ways: a change made by hand in the plot goes to the step node, and a
    // selection announced by the node goes to the plot. Both connections are direct, so the
    // receiver has finished before the emitting code goes on.
    connect(m_scores, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal, m_nodePartition,
            &Pattern_SamplePartition::changedSamplePartition, Qt::DirectConnection);
    connect(m_nodePartition, &Pattern_SamplePartition::markThisSignal, m_scores, &MdiPCAScoresNew::markThisSlot,
            Qt::DirectConnection);

    m_functionLabel = new QLabel(tr("Function"), this);
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("partitionFunction"));
    // The code is stored as item data, so the order shown to the user is independent of the enum
    // values. KS is added first and is therefore the function a new page starts with.
    m_function->addItem(tr("KS"), int(FunctionKS));
    m_function->addItem(tr("KS (PCA-Score)"), int(FunctionKSScores));
    m_function->addItem(tr("SPXY"), int(FunctionSPXY));
    m_function->addItem(tr("Random"), int(FunctionRandom));

    m_distanceLabel = new QLabel(tr("Distance Measure"), this);
    m_distance = new QComboBox(this);
    m_distance->setObjectName(QStringLiteral("distanceMeasure"));
    // The second value is cast to KVB::Gfun::Distance_Type in selection(), so it must match that
    // enum; the position in the list means nothing. QT_TR_NOOP only marks the names for
    // translation, and the tr() in the loop below translates them.
    const std::pair<const char*, int> distances[] = {
        {QT_TR_NOOP("Euclidean"), 0},
        {QT_TR_NOOP("Mahalanobis"), 3},
        {QT_TR_NOOP("City Block"), 4},
        {QT_TR_NOOP("Kowalski"), 5},
        {QT_TR_NOOP("Chebychev"), 6},
        {QT_TR_NOOP("Cosine(c)"), 7},
        {QT_TR_NOOP("Absolute Cosine(1-|c|)"), 8},
        {QT_TR_NOOP("Correlation Coefficient(r)"), 9},
        {QT_TR_NOOP("Absolute Correlation Coefficient(1-|r|)"), 10},
        {QT_TR_NOOP("Hamming"), 11},
        {QT_TR_NOOP("Jaccard"), 12},
        {QT_TR_NOOP("Spearman Rank Correlation"), 13},
        {QT_TR_NOOP("Kendall's tau Correlation"), 14},
        {QT_TR_NOOP("Bray Curtis"), 15}};
    for (const auto& d : distances)
        m_distance->addItem(tr(d.first), d.second);
    // The longest names would make the row wider than the page; the list
    // still shows them whole.
    m_distance->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_distance->setMinimumContentsLength(16);
    m_distance->view()->setMinimumWidth(m_distance->view()->sizeHintForColumn(0) + 24);

    m_pValueLabel = new QLabel(tr("P Value"), this);
    m_pValue = new QSpinBox(this);
    m_pValue->setObjectName(QStringLiteral("pValue"));
    m_pValue->setRange(-100, 100);
    m_pValue->setValue(1);

    m_part1Label = new QLabel(tr("Calibration Num"), this);
    m_part1 = new QSpinBox(this);
    m_part1->setObjectName(QStringLiteral("calibrationNum"));
    m_part2Label = new QLabel(tr("Validation Num"), this);
    m_part2 = new QSpinBox(this);
    m_part2->setObjectName(QStringLiteral("validationNum"));
    // The validation count is derived, the normal samples less the calibration count, so the user
    // cannot edit it.
    m_part2->setEnabled(false);

    m_partitionButton = new QPushButton(partitionIcon("average-sample.png"), tr("Sample Partition"), this);
    m_partitionButton->setObjectName(QStringLiteral("samplePartition"));
    m_recoverButton = new QPushButton(tr("Recover Step"), this);
    m_recoverButton->setObjectName(QStringLiteral("recoverStep"));
    m_recoverButton->hide();
    m_prevButton = new QPushButton(partitionIcon("previous.png"), tr("Pre Step"), this);
    m_prevButton->setObjectName(QStringLiteral("previousStep"));
    m_nextButton = new QPushButton(partitionIcon("next.png"), tr("Next Step"), this);
    m_nextButton->setObjectName(QStringLiteral("nextStep"));
    // Stays disabled until slot_btn_SamplePartition_onclicked() has run once.
    m_nextButton->setEnabled(false);

    // Connected only now because filling a combo moves its index from -1 to 0 and emits
    // currentIndexChanged. Connected earlier, slot_DistanceMeasure_changed() would run before the
    // P Value widgets exist.
    connect(m_part1, QOverload<int>::of(&QSpinBox::valueChanged), this, &MW_SamplePartition::updatepart2SpinBox,
            Qt::DirectConnection);
    connect(m_function, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MW_SamplePartition::slot_PartitionFunction_changed, Qt::DirectConnection);
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MW_SamplePartition::slot_DistanceMeasure_changed, Qt::DirectConnection);
    connect(m_partitionButton, &QPushButton::clicked, this, &MW_SamplePartition::slot_btn_SamplePartition_onclicked,
            Qt::DirectConnection);
    connect(m_recoverButton, &QPushButton::clicked, this, &MW_SamplePartition::slot_RecoverBtn_clicked,
            Qt::DirectConnection);
    connect(m_prevButton, &QPushButton::clicked, this, &MW_SamplePartition::slot_PrePageBtn_clicked,
            Qt::DirectConnection);
    connect(m_nextButton, &QPushButton::clicked, this, &MW_SamplePartition::slot_NextPageBtn_clicked,
            Qt::DirectConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scores, 1);
    auto* settings = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_functionLabel, m_function, m_distanceLabel, m_distance,
                                                      m_pValueLabel, m_pValue, m_part1Label, m_part1, m_part2Label,
                                                      m_part2, m_partitionButton})
        settings->addWidget(w);
    settings->addStretch(1);
    layout->addLayout(settings);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_recoverButton);
    buttons->addWidget(m_prevButton);
    buttons->addWidget(m_nextButton);
    layout->addLayout(buttons);

    // Hidden explicitly first; the call after this loop then shows the distance widgets again if
    // the current function needs them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_distanceLabel, m_distance, m_pValueLabel, m_pValue})
        w->hide();
    slot_PartitionFunction_changed();

    // In a validation or prediction project the page is for viewing, so its inputs and buttons are
    // disabled while the plot and the numbers still show.
    if (isValidationPredictionProject())
        for (QWidget* w : std::initializer_list<QWidget*>{m_function, m_distance, m_pValue, m_part1, m_part2,
                                                          m_partitionButton, m_recoverButton, m_prevButton,
                                                          m_nextButton})
            w->setEnabled(false);

    // Comes after the connections, so a changed calibration count already carries over to the
    // validation box.
    updatepart1SpinBox();
}

int MW_SamplePartition::normalSampleCount() const
{
    auto* set = m_nodePartition ? qobject_cast<NodeMatrixSubSet*>(m_nodePartition->getNormalyDataMatrixRowSet())
                                : nullptr;
    // Answers 0 when the node or its row set is missing, or when the set is of another type.
    return set ? set->getMatRowNum() : 0;
}

void MW_SamplePartition::updatepart1SpinBox()
{
    if (!m_part1)
        return;
    const int n = normalSampleCount();
    if (n <= 3) {
        m_part1->setRange(1, n - 1);
        m_part1->setValue(n / 2);
    } else {
        // The validation range is set before the calibration box is touched, because changing that
        // box triggers updatepart2SpinBox(). With the default maximum of 99 a larger validation
        // count would be cut off at that moment.
        m_part2->setRange(2, n - 2);
        m_part1->setRange(2, n - 2);
        // Proposes about 80 percent for calibration, rounded down and then clamped to the range.
        // With 10 samples this gives 8 and 2; with 5 samples the product is 4, but the range 2 to
        // 3 holds it at 3, which leaves 2.
        m_part1->setValue(int(0.8 * n));
    }
    // Needed even though the signal is connected: when the calibration value happens not to
    // change, valueChanged is not emitted and the validation box would keep its old number.
    updatepart2SpinBox();
}

void MW_SamplePartition::updatepart2SpinBox()
{
    if (m_part1 && m_part2)
        m_part2->setValue(normalSampleCount() - m_part1->value());
}

void MW_SamplePartition::slot_PartitionFunction_changed()
{
    if (!m_function)
        return;
    // Reads the stored code, not the index, since the two differ: SPXY is the third item but has
    // code 2 and Random is the fourth with code 0.
    const int code = m_function->currentData().toInt();
    if (code >= 0 && code <= 3) {
        m_distanceLabel->setVisible(code != FunctionRandom);
        m_distance->setVisible(code != FunctionRandom);
        // The P Value widgets are hidden for every function here and brought back by
        // slot_DistanceMeasure_changed() if the distance uses them.
        m_pValueLabel->hide();
        m_pValue->hide();
    }
    // isHidden() tells whether the widget itself was hidden. isVisible() would not do here, as it
    // is false for each child while the page has not been shown yet, which is the case during
    // init_frame().
    if (!m_distance->isHidden())
        slot_DistanceMeasure_changed();
}

void MW_SamplePartition::slot_DistanceMeasure_changed()
{
    if (!m_distance)
        return;
    // The exponent matters to the Minkowski distance alone, so the box shows for that code and
    // stays hidden for the others.
    const bool minkowski = m_distance->currentData().toInt() == KVB::Gfun::Minkowski;
    m_pValueLabel->setVisible(minkowski);
    m_pValue->setVisible(minkowski);
}

// Gives one group number per sample for the selection algorithms. A column of ones means that the
// samples form a single group.
arma::Col<int> MW_SamplePartition::groups(const arma::mat& Y, arma::uword n) const
{
    arma::Col<int> g(n, arma::fill::ones);
    const Pattern_NodeProjectInfo* info = m_nodePartition ? m_nodePartition->getProjectInfoNode() : nullptr;
    const int pattern = info ? info->getProject_Pattern() : 0;
    // Only these three project patterns take groups from y; other patterns, or a missing info
    // node, keep the column of ones.
    if (pattern != 1 && pattern != 3 && pattern != 5)
        return g;
    // Classes come from the first y column; data without one (or with a
    // column that holds no whole numbers) keep a single group.
    if (Y.n_cols == 0 || Y.n_rows != n)
        return g;
    for (arma::uword i = 0; i < n; ++i) {
        // The range test comes before the cast because converting NaN, infinity or a value beyond
        // int is undefined in C++. One such value gives up the grouping for the whole column, not
        // just for its own sample.
        const double v = Y(i, 0);
        if (!std::isfinite(v) || v < double(std::numeric_limits<int>::min())
            || v > double(std::numeric_limits<int>::max()))
            return arma::Col<int>(n, arma::fill::ones);
        // The cast cuts off a fraction, so 1.0 and 1.9 both land in group 1.
        g(i) = int(v);
    }
    return g;
}

// Each algorithm fills order with sample indices in the order they were picked and reports success
// as 0. The first c of them become the calibration set. The dialog widgets supply only the
// distance and the exponent, with 0 and 1 standing in when those widgets were not made.
arma::Col<unsigned int> MW_SamplePartition::selection(int function, int c) const
{
    const arma::Col<unsigned int> none;
    auto* set = m_nodePartition ? qobject_cast<NodeMatrixSubSet*>(m_nodePartition->getNormalyDataMatrixRowSet())
                                : nullptr;
    if (!set || c < 1)
        return none;
    const int n = set->getMatRowNum();
    arma::Col<unsigned int> order;
    int result = -1;
    if (function == FunctionRandom) {
        // The seed is the clock in whole seconds, so two runs within the same second start from
        // the same seed. No matrix is needed, as only the count enters.
        result = randomPartitionOrder(order, n, unsigned(std::time(nullptr)));
    } else {
        // The converted matrix is owned here. X and Y below are references into it, so it must
        // live until the algorithm has returned.
        std::unique_ptr<NodeMatrix> m(set->Convert2Matrix());
        if (!m)
            return none;
        const arma::mat& X = *m->getMat();
        const arma::mat& Y = *m->getY();
        const auto distance = KVB::Gfun::Distance_Type(m_distance ? m_distance->currentData().toInt() : 0);
        const int p = m_pValue ? m_pValue->value() : 1;
        if (X.is_empty())
            return none;
        KVB::ComputeContext ctx;
        ctx.threads = KVB::allowedThreadCount();
        switch (function) {
        case FunctionKS:
            // Plain Kennard-Stone ignores the classes and passes ones, while the two other
            // distance methods below pass groups().
            result = kennardStoneSelect(order, X, arma::Col<int>(X.n_rows, arma::fill::ones), distance, p, 1, ctx);
            break;
        case FunctionKSScores: {
            // Distances are measured between PCA scores instead of the raw rows. The PCA is
            // computed anew from X with the component count, centring and scaling held by the step
            // node, and a failed PCA ends the selection with an empty result.
            KVB::PCA::PCA_Model_NoCV pca;
            if (KVB::PCA::pca(X, arma::rowvec(X.n_cols, arma::fill::ones), KVB::PCA::PCA_Algorithm(1),
                              m_nodePartition->getPCNum(), pca,
                              KVB::CDataPretreat::CenterMethod(m_nodePartition->getCenterMethod()),
                              KVB::CDataPretreat::ScaleMethod(m_nodePartition->getScaleMethod()), true)
                != KVB::ResultOk)
                return none;
            result = kennardStoneSelect(order, pca.scores, groups(Y, X.n_rows), distance, p, 1, ctx);
            break;
        }
        case FunctionSPXY:
            // SPXY measures distances in y as well as in x, so it cannot run without y values.
            if (Y.is_empty())
                return none;
            result = spxySelect(order, X, Y, groups(Y, X.n_rows), distance, p, 1, ctx);
            break;
        default:
            return none;
        }
    }
    // The order must hold more than c entries, so at least one sample is left for validation: with
    // 10 samples c may be 9 but not 10.
    if (result != 0 || order.n_elem <= arma::uword(c))
        return none;
    // Sorting turns picking order into row order. For example, an order of 7, 2, 9, 0 with c = 2
    // gives 2, 7.
    return arma::sort(arma::Col<unsigned int>(order.head(arma::uword(c))));
}

void MW_SamplePartition::computeSamplePartition()
{
    if (!m_function || !m_part1)
        return;
    // An empty selection and a refusal by the node end in the same message; the reason is not told
    // apart.
    const arma::Col<unsigned int> rows = selection(m_function->currentData().toInt(), m_part1->value());
    if (rows.is_empty() || !m_nodePartition->setcomputedRowsGuid(rows)) {
        QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
        return;
    }
}

void MW_SamplePartition::slot_btn_SamplePartition_onclicked()
{
    // Next Step is enabled whatever the calculation gave. The sizes are checked when that button
    // is clicked.
    computeSamplePartition();
    if (m_nextButton)
        m_nextButton->setEnabled(true);
}

void MW_SamplePartition::slot_RecoverBtn_clicked()
{
    if (!m_nodePartition || !m_scores)
        return;
    // The node is reset first, so the rows read next are the restored ones; the plot is then
    // marked from them.
    m_nodePartition->resetCalibrationSample();
    QStringList rows = m_nodePartition->getselectedRowsGuid();
    m_scores->markThisSlot(rows, true);
}

void MW_SamplePartition::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_SamplePartition::slot_NextPageBtn_clicked()
{
    if (!m_nodePartition)
        return;
    // Counts the recorded selection, which may have been marked by hand and so differ from the
    // calibration box.
    const int k = m_nodePartition->getselectedRowsGuid().size();
    if (k < 2) {
        QMessageBox::warning(nullptr, tr("Wanning"), tr("Calibration sample number must more than two."),
                             QMessageBox::Ok);
        return;
    }
    // Two samples are enough on either side. With 10 normal samples a selection of 8 passes, while
    // 9 leaves one for validation and is refused.
    if (normalSampleCount() - k < 2) {
        QMessageBox::warning(nullptr, tr("Wanning"), tr("Validation sample number must more than two."),
                             QMessageBox::Ok);
        return;
    }
    // An unchanged selection moves on without rebuilding the sets. A changed one needs the consent
    // of mayRegenerate() first; a refusal keeps the user on this page.
    if (m_nodePartition->isSettingChanged()) {
        if (!mayRegenerate(3))
            return;
        m_nodePartition->generatSubMatrix();
    }
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_SamplePartition::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    setPlotGroupsVisible(m_scores, show);
    if (show)
        activeRibPage(plotRibbonPage());
}
