/*
 * Lets the user pick matrices from a project tree, runs a preprocessing command on a copy and
 * previews input and result in two linked plots. A data or parameter change marks the result
 * outdated; it is recomputed at once while the preview is on, otherwise when the preview is
 * toggled, on OK or in getResultMatrix(). Derived dialogs call buildLayout() while constructing
 * and build calculate() from readyToCalculate(), runCommand() and finishCalculation(). Flags
 * record whether the dialog owns m_input and m_result. The result preview reads values in place,
 * so it must let go before they are freed.
 */
#include "pretreat/PretreatBaseDialog.h"

#include "base/LiteralText.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>

#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "pretreat/ComputeGuard.h"
#include "pretreat/DataChoice.h"
#include "pretreat/PreviewCurve.h"
#include "pretreat/PreviewSpectra.h"
#include "projectmodel/ProjectTreeModel.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/commands/MakingMethods.h"
#include "pretreat/PretreatedCopy.h"

#include <memory>

using namespace KVB::Interfaces;

// Creates no widgets. They appear in buildLayout(), which the derived constructor calls once its
// parameter widget exists, so nothing may touch the list, plots or buttons before that.
PretreatBaseDialog::PretreatBaseDialog(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : QDialog(parent), m_treeModel(treeModel), m_project(projectNode)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_colors = {QColor(Qt::blue),     QColor(Qt::red),         QColor(Qt::green),   QColor(Qt::darkGreen),
                QColor(Qt::black),    QColor(Qt::darkMagenta), QColor(Qt::darkGray), QColor(Qt::cyan),
                QColor(Qt::magenta),  QColor(Qt::darkRed),     QColor(Qt::darkCyan), QColor(Qt::darkBlue)};
}

PretreatBaseDialog::~PretreatBaseDialog()
{
    // The curves die later, with the child widgets, and still share these spectra; they must not
    // point into a result freed below.
    if (m_transformSpectra)
        m_transformSpectra->forgetValues();
    if (m_inputOwned)
        delete m_input;
    if (m_resultOwned)
        delete m_result;
}

QSize PretreatBaseDialog::sizeHint() const
{
    return QSize(800, 650);
}

// Returns the plot hidden, since there is nothing to show before the first drawPreviewCurves().
// The zoomer comes back through the reference parameter because the two plots are linked through
// their zoomers.
QwtPlot* PretreatBaseDialog::makePlot(QGroupBox* box, int minHeight, QwtPlotZoomerEx*& zoomer)
{
    auto* layout = new QHBoxLayout(box);
    auto* plot = new QwtPlot(box);
    auto* canvas = new QwtPlotCanvas(plot);
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(pal);
    canvas->setAutoFillBackground(true);
    plot->setCanvas(canvas);
    zoomer = new QwtPlotZoomerEx(canvas, true);
    auto* panner = new QwtPlotPanner(canvas);
    // Panning needs Ctrl, which leaves the plain left drag to the zoomer.
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(canvas);
    // Turns off magnifying by mouse drag; the wheel still works.
    magnifier->setMouseButton(Qt::NoButton);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = plot->axisWidget(axis)) {
            w->setMargin(0);
            if (w->scaleDraw())
                w->scaleDraw()->enableComponent(QwtAbstractScaleDraw::Backbone, false);
        }
    }
    plot->setMinimumWidth(160);
    plot->setMinimumHeight(minHeight);
    plot->hide();
    layout->addWidget(plot);
    return plot;
}

// A null parameterWidget means a method without parameters. The connections come after all widgets
// exist, and the first tree item is selected last so that its signal already reaches
// enableOrDisableAddBtn().
void PretreatBaseDialog::buildLayout(QWidget* parameterWidget)
{
    m_paramWidget = parameterWidget;
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    m_treeView = new QTreeView(splitter);
    m_treeView->setExpandsOnDoubleClick(true);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setHeaderHidden(true);
    m_treeView->setModel(m_treeModel);
    auto* frame = new QFrame(splitter);
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setContentsMargins(6, 0, 6, 0);
    splitter->setSizes({180, 400});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    auto* dataBox = new QGroupBox(tr("Data Selection"), frame);
    auto* dataGrid = new QGridLayout(dataBox);
    m_addBtn = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"), dataBox);
    m_removeBtn = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"), dataBox);
    m_list = new QListWidget(dataBox);
    m_list->setMinimumHeight(50);
    dataGrid->addWidget(m_addBtn, 0, 0);
    dataGrid->addWidget(m_removeBtn, 1, 0);
    dataGrid->addWidget(m_list, 0, 1, 2, 1);
    dataGrid->setColumnStretch(0, 0);
    dataGrid->setColumnStretch(1, 1);
    frameGrid->addWidget(dataBox, 0, 0);

    m_tabs = new QTabWidget(frame);
    auto* page = new QWidget(m_tabs);
    m_pageGrid = new QGridLayout(page);
    int row = 0;
    // The rows close up without a parameter widget: the check box and the two plots take rows 1, 2
    // and 3 with it, and 0, 1 and 2 without. Adding the widget to the layout also makes the page
    // its parent, so it is destroyed with the page.
    if (parameterWidget)
        m_pageGrid->addWidget(parameterWidget, row++, 0);
    m_previewCheck = new QCheckBox(tr("Data Preview"), page);
    m_pageGrid->addWidget(m_previewCheck, row++, 0);
    m_groupOrigin = new QGroupBox(tr("Original Data"), page);
    m_plotOrigin = makePlot(m_groupOrigin, 80, m_zoomOrigin);
    m_pageGrid->addWidget(m_groupOrigin, row, 0);
    m_pageGrid->setRowStretch(row++, 1);
    m_groupTransform = new QGroupBox(tr("Results after Processing."), page);
    m_plotTransform = makePlot(m_groupTransform, 60, m_zoomTransform);
    m_pageGrid->addWidget(m_groupTransform, row, 0);
    m_pageGrid->setRowStretch(row++, 1);
    // A tab title treats a single ampersand as a shortcut mark, hence the escaping.
    m_tabs->addTab(page, LiteralText::escaped(tr("Parameters Setting & Data Preview")));
    frameGrid->addWidget(m_tabs, 1, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_defaultBtn = new QPushButton(QIcon(QStringLiteral(":/res/defPara_Btn.png")), tr("Default Parameters"), this);
    buttons->addWidget(m_defaultBtn);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    buttons->addWidget(m_buttonBox);

    auto* grid = new QGridLayout(this);
    grid->addWidget(splitter, 0, 0);
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 0);
    setSizeGripEnabled(true);

    // Nothing is chosen yet. The first addMatrix() enables the preview and Remove, and
    // doWhenParaOrMatChanged() enables OK while the list has entries.
    m_previewCheck->setEnabled(false);
    m_addBtn->setEnabled(false);
    m_removeBtn->setEnabled(false);
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    connect(m_previewCheck, &QCheckBox::stateChanged, this, &PretreatBaseDialog::preViewYesOrNo);
    // OK computes first and closes only when there is a result to add.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &PretreatBaseDialog::doThisAfterPressOK);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_addBtn, &QPushButton::clicked, this, &PretreatBaseDialog::addMatrix);
    connect(m_removeBtn, &QPushButton::clicked, this, &PretreatBaseDialog::deleteMatrix);
    // Qt calls these three in the order they are connected: the result is marked outdated and
    // perhaps recomputed, the plots of an emptied list are hidden, and then the derived dialog
    // adjusts its ranges.
    connect(this, &PretreatBaseDialog::matChanged, this, &PretreatBaseDialog::doWhenParaOrMatChanged);
    connect(this, &PretreatBaseDialog::matChanged, this, &PretreatBaseDialog::hideThePlot);
    connect(this, &PretreatBaseDialog::matChanged, this, &PretreatBaseDialog::selfDoWhenMatChanged);
    // Each plot's zoom is passed on to the other, so both show the same region.
    connect(m_zoomOrigin, &QwtPlotZoomer::zoomed, this, &PretreatBaseDialog::updateTransformZoom);
    connect(m_zoomTransform, &QwtPlotZoomer::zoomed, this, &PretreatBaseDialog::updateOriginZoom);
    if (m_treeView->selectionModel())
        connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &PretreatBaseDialog::enableOrDisableAddBtn);
    connect(m_defaultBtn, &QPushButton::clicked, this, &PretreatBaseDialog::setParaDefaultValue);

    if (m_treeModel && m_treeView->selectionModel()) {
        const QModelIndex first = m_treeModel->index(0, 0);
        if (first.isValid())
            m_treeView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::SelectCurrent);
    }
}

// An invalid index is ignored and the current selection stays.
void PretreatBaseDialog::setTreeViewCurrentIndex(const QModelIndex& index)
{
    if (index.row() >= 0 && index.column() >= 0 && index.model() && m_treeView->selectionModel())
        m_treeView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

// Whether a node may be added depends on what is already chosen, so this runs on every move in the
// tree and again after each add or remove. Without a current node the button keeps its state.
void PretreatBaseDialog::enableOrDisableAddBtn()
{
    if (NodeBase* node = DataChoice::currentNode(m_treeView))
        m_addBtn->setEnabled(DataChoice::mayAdd(m_project, m_chosen, node));
}

void PretreatBaseDialog::addMatrix(bool)
{
    if (!DataChoice::addCurrent(m_treeView, m_list, m_chosen))
        return;
    // m_chosen is already updated here, so the slots of matChanged see the new selection.
    m_removeBtn->setEnabled(true);
    m_previewCheck->setEnabled(true);
    enableOrDisableAddBtn();
    emit matChanged();
}

void PretreatBaseDialog::deleteMatrix(bool)
{
    if (!DataChoice::removeCurrent(m_list, m_chosen))
        return;
    // Disabling the check box does not uncheck it; hideThePlot() does that on matChanged.
    if (m_list->count() == 0) {
        m_removeBtn->setEnabled(false);
        m_previewCheck->setEnabled(false);
    }
    enableOrDisableAddBtn();
    emit matChanged();
}

// Fetches the input for the current selection into m_input. On failure the former input and its
// ownership flag stay untouched.
bool PretreatBaseDialog::prepareInputMatrix()
{
    NodeMatrix* input = nullptr;
    bool owned = false;
    if (!DataChoice::prepareInput(m_project, m_chosen, input, owned))
        return false;
    // The old input is freed only when a different one arrives; deleting it for an equal pointer
    // would destroy the matrix just received.
    if (input != m_input) {
        if (m_inputOwned)
            delete m_input;
        m_input = input;
    }
    m_inputOwned = owned;
    return true;
}

// Also keeps the count in m_variableCount, even when the count fails, so callers must go by the
// return value before they use n.
bool PretreatBaseDialog::countVariables(int& n)
{
    const bool ok = DataChoice::countVariables(m_project, m_chosen, n);
    m_variableCount = n;
    return ok;
}

bool PretreatBaseDialog::countSamplesAndYTitles(int& n, QVector<QString>& yTitles)
{
    const bool ok = DataChoice::countSamplesAndYTitles(m_project, m_chosen, n, yTitles);
    m_sampleCount = n;
    m_yTitles = yTitles;
    return ok;
}

// Can be called with no result held. Ownership returns to true because the next result is created
// by this dialog, even if the last one went to the project.
void PretreatBaseDialog::dropResult()
{
    // The result preview reads the result's values in place.
    if (m_transformSpectra)
        m_transformSpectra->forgetValues();
    if (m_resultOwned)
        delete m_result;
    m_result = nullptr;
    m_resultOwned = true;
}

// Applies the command to a copy, so the input keeps its values, and stores the copy as m_result
// only after both the command and the recording succeed. m_lastRunFailed is set before the copy is
// made, so the early returns below count as failures too. Null arguments return before any state
// changes.
bool PretreatBaseDialog::runCommand(NodeMatrix* input, NodeCommandPretreat* command, const QStringList& yNames)
{
    if (!input || !command)
        return false;
    // The held result is of other data or parameters whatever this run
    // gives: it goes first, so that the copy reuses its memory.
    m_lastRunFailed = true;
    dropResult();
    std::unique_ptr<NodeMatrix> copy;
    const int type = input->GetNodeType();
    if (type == NodeType::Matrix) {
        std::unique_ptr<NodeBase> c(input->Clone());
        auto* m = qobject_cast<NodeMatrix*>(c.get());
        if (!m)
            return false;
        // Released only after the cast has succeeded; otherwise c still owns the clone and frees
        // it on return.
        c.release();
        copy.reset(m);
    } else if (type == NodeType::MatrixDataRef) {
        copy.reset(static_cast<const NodeMatrixDataRef*>(input)->Convert2Matrix());
        if (!copy)
            return false;
    } else {
        // Other node types cannot be turned into a matrix here, so the run ends without a message
        // box.
        return false;
    }
    copy->setAdditionalInfo(input->getAdditionalInfo());
    PretreatedCopy::retitlePlots(copy.get());
    const QMetaObject::Connection forward =
        connect(command, &NodeBase::reportMsg, this, &PretreatBaseDialog::reportMsg);
    // Why the command refused, for the failure box.
    QStringList reasons;
    // Collects messages of type 1, each text once. The lambda holds a reference to the local list,
    // so it must be disconnected before this method returns.
    const QMetaObject::Connection why =
        connect(command, &NodeBase::reportMsg, this, [&reasons](QSharedPointer<KVB::Interfaces::Msg> msg) {
            if (msg && msg->type() == 1 && !reasons.contains(msg->text()))
                reasons << msg->text();
        });
    const KVB_OrvaneDLL_Control_Data control(false, false);
    // Zero is the only success code, so the fallback of -1 leads into the failure branch.
    const int rc = ComputeGuard::run(
        "PretreatBaseDialog::runCommand",
        [&] { return command->Apply2Matrix(copy.get(), yNames, false, control); }, -1);
    disconnect(forward);
    disconnect(why);
    if (rc != 0) {
        m_lastRunFailed = true;
        // A result of other data or parameters is never kept past a failure.
        dropResult();
        popFailedMessage(reasons.join(QLatin1Char('\n')));
        return false;
    }
    // The result records what made the chosen data, then this method as it
    // ran (with what it fitted), so that a model built on it treats new
    // samples the same way.
    if (!MakingMethods::record(chosenSource(), *copy, {command})) {
        // The command itself worked, but a result that cannot say how it was made is treated as a
        // failed run.
        m_lastRunFailed = true;
        dropResult();
        popFailedMessage();
        return false;
    }
    m_lastRunFailed = false;
    dropResult();
    // From here the dialog owns the matrix through m_result; dropResult() has just set the flag to
    // match.
    m_result = copy.release();
    // A result of the same shape (the same data run again, as OK and the
    // workflow do before they take it) is what the processed preview shows.
    const arma::mat* values = m_result->getMat();
    if (m_transformSpectra && values && m_transformSpectra->count() == int(values->n_rows)
        && m_transformSpectra->points() == int(values->n_cols))
        m_transformSpectra->showValues(*values);
    return true;
}

// Looks up at most the first two chosen nodes. When the first cannot be found, the prepared input
// stands in as the source.
const NodeBase* PretreatBaseDialog::chosenSource() const
{
    NodeBase* chosen = m_project && !m_chosen.isEmpty() ? m_project->FindNodeInWholeTree(m_chosen.first()) : nullptr;
    NodeBase* second = m_project && m_chosen.size() > 1 ? m_project->FindNodeInWholeTree(m_chosen.at(1)) : nullptr;
    return chosen ? MakingMethods::listedSource(chosen, second) : m_input;
}

// Has a side effect: a needed calculation also refreshes m_input. When nothing has changed, the
// input is not prepared again and the held result stays.
bool PretreatBaseDialog::readyToCalculate()
{
    return m_needsCalculation && prepareInputMatrix();
}

void PretreatBaseDialog::finishCalculation(bool ok)
{
    if (ok) {
        // The original plot needs redrawing only when the selection differs from the one it was
        // drawn for. A change of parameters alone redraws just the processed plot.
        m_originStale = m_originStale || m_originDrawnFor != m_chosen;
        m_transformStale = true;
        m_needsCalculation = false;
    } else {
        // m_needsCalculation stays set on this path; the preview slots clear it themselves after a
        // failure.
        if (m_plotOrigin)
            m_plotOrigin->hide();
        if (m_plotTransform)
            m_plotTransform->hide();
    }
}

void PretreatBaseDialog::popFailedMessage(const QString& reason)
{
    QMessageBox box(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
    if (!reason.isEmpty())
        box.setInformativeText(reason);
    box.exec();
}

// Reacts to changed parameters and changed data alike. m_resultCurrent stays false even if the
// preview recomputes here, so a later OK runs the command once more.
void PretreatBaseDialog::doWhenParaOrMatChanged()
{
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(m_list->count() > 0);
    m_resultCurrent = false;
    m_needsCalculation = true;
    if (m_previewCheck->isChecked()) {
        calculate();
        // Clearing the flag keeps the same failing input from being run, and reported, again when
        // the preview is toggled. A new change or OK sets it again.
        if (m_lastRunFailed)
            m_needsCalculation = false;
        else if (m_input && m_result)
            showPreviews(2);
    }
}

void PretreatBaseDialog::hideThePlot()
{
    if (m_list->count() == 0) {
        // If the box was checked, this calls preViewYesOrNo() with state 0 before returning.
        m_previewCheck->setChecked(false);
        m_plotOrigin->hide();
        m_plotTransform->hide();
    }
}

// Runs for checking and unchecking alike. Switching the preview off and on again with nothing
// changed reuses the result, because readyToCalculate() then returns false.
void PretreatBaseDialog::preViewYesOrNo(int state)
{
    m_resultCurrent = false;
    calculate();
    m_resultCurrent = true;
    if (m_lastRunFailed)
        m_needsCalculation = false;
    else
        showPreviews(state);
}

// Takes Qt check states: 0 hides both plots, 2 shows them, and 1 does nothing.
void PretreatBaseDialog::showPreviews(int state)
{
    if (state == 0) {
        m_plotOrigin->hide();
        m_plotTransform->hide();
        return;
    }
    if (state != 2 || !m_input || !m_result)
        return;
    // Plots that are up to date can be shown right away; an outdated one is shown by
    // drawPreviewCurves() once it has its new curves.
    if (!m_originStale)
        m_plotOrigin->show();
    if (!m_transformStale)
        m_plotTransform->show();
    if (m_originStale) {
        drawPreviewCurves(m_input, m_plotOrigin, m_zoomOrigin);
        m_originStale = false;
        m_originDrawnFor = m_chosen;
    }
    if (m_transformStale) {
        drawPreviewCurves(m_result, m_plotTransform, m_zoomTransform);
        m_transformStale = false;
    }
}

// Refills one preview plot and makes the full view its new zoom base. Existing curves are reused
// when their number fits: 50 spectra after 50 keep their curves, while 30 after 50 are built anew.
// An empty matrix leaves a plot without curves.
void PretreatBaseDialog::drawPreviewCurves(const NodeMatrix* matrix, QwtPlot* plot, QwtPlotZoomerEx* zoomer)
{
    plot->setAutoReplot(false);
    // A reference, so that resetting or replacing the spectra below changes the member itself.
    std::shared_ptr<PreviewSpectra>& shown = plot == m_plotOrigin ? m_originSpectra : m_transformSpectra;
    const arma::mat* values = matrix->getMat();
    const bool any = values && values->n_cols > 0 && values->n_rows > 0;
    // The result's values are read where they are (dropResult lets go of
    // them first); the input's, which belong to the project, are copied.
    const bool inPlace = matrix == m_result;
    if (any && shown && shown->count() == int(values->n_rows)
        && plot->itemList(QwtPlotItem::Rtti_PlotCurve).size() == shown->count()) {
        // As many spectra as the curves show: they take the new values.
        if (!inPlace)
            shown->setValues(*values);
        else if (!shown->shows(*values))
            shown->showValues(*values);
    } else {
        // Passing true also deletes the curves, which share the old spectra, before the dialog
        // gives up its own share.
        plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
        shown.reset();
        if (any) {
            // One curve per spectrum over one shared copy of the values; on
            // screen the first curve draws them all at once.
            shown = std::make_shared<PreviewSpectra>(*values, m_colors, inPlace);
            for (int r = 0; r < shown->count(); ++r)
                (new PreviewCurve(shown, r))->attach(plot);
        }
    }
    // An earlier zoom has fixed the axis scales. They must return to automatic and be updated
    // first, because the zoomer takes its base from the scales in force.
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->updateAxes();
    zoomer->setZoomBase(true);
    plot->replot();
    plot->show();
}

namespace {
// The comparison is relative, which absorbs rounding: widths of 100 and 100 + 1e-11 count as
// equal.
bool pretreatSameRect(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width()) &&
           qFuzzyCompare(a.height(), b.height());
}
} // namespace

// A rectangle equal to the sender's own zoom base is not passed on; any other becomes the zoom of
// the processed plot.
void PretreatBaseDialog::updateTransformZoom(const QRectF& rect)
{
    if (!pretreatSameRect(rect, m_zoomOrigin->zoomBase()))
        m_zoomTransform->zoom(rect);
}

// The same rule in the other direction, measured against the base of the processed plot.
void PretreatBaseDialog::updateOriginZoom(const QRectF& rect)
{
    if (!pretreatSameRect(rect, m_zoomTransform->zoomBase()))
        m_zoomOrigin->zoom(rect);
}

void PretreatBaseDialog::doThisAfterPressOK()
{
    if (m_list->count() == 0)
        return;
    // Setting m_needsCalculation forces a run even if an earlier failure had cleared it; without
    // it readyToCalculate() would refuse and calculate() would do nothing.
    if (!m_resultCurrent || m_needsCalculation || m_lastRunFailed) {
        m_needsCalculation = true;
        calculate();
        m_resultCurrent = !m_lastRunFailed;
    }
    // Nothing computed from the current data and parameters: the failure was
    // shown, and the dialog stays open for another choice.
    if (!m_result || m_lastRunFailed)
        return;
    appendResultToProject();
    accept();
}

// Hands the result over to the project as a new child and returns false when either is missing.
// The model reset encloses the insertion, so attached views reread the tree afterwards. A model of
// another class gets no reset.
bool PretreatBaseDialog::appendResultToProject()
{
    if (!m_result || !m_project)
        return false;
    auto* model = qobject_cast<ProjectTreeModel*>(m_treeModel);
    if (model)
        model->beginResetModel();
    // The project owns the result now: the preview no longer reads it.
    if (m_transformSpectra)
        m_transformSpectra->forgetValues();
    m_resultOwned = false;
    // The name is assigned before the node joins the children, so the project is asked while the
    // result is not yet among them.
    m_result->SetName(m_project->AssignNewChildName(m_result->GetName(), false));
    m_project->PushBackChildNode(m_result);
    if (model)
        model->endResetModel();
    return true;
}

// Gives the result without closing the dialog or adding it to the project, recomputing it if it is
// outdated. Returns null after a failed run. Ownership does not change: while the dialog owns the
// matrix, the pointer is good only until the next run or the dialog's end.
NodeMatrix* PretreatBaseDialog::getResultMatrix()
{
    if (!m_resultCurrent) {
        m_needsCalculation = true;
        calculate();
        m_resultCurrent = !m_lastRunFailed;
    }
    if (!m_result || m_lastRunFailed)
        return nullptr;
    // The caller may change the result: the preview keeps values of its own.
    if (m_transformSpectra)
        m_transformSpectra->keepOwnCopy();
    // The result takes the input's name here, unlike in appendResultToProject(), where the project
    // assigns one.
    if (m_input)
        m_result->SetName(m_input->GetName());
    return m_result;
}
