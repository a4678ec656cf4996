/*
 * Holds the control flow that a variable-selection dialog and pane share, while the detailed work
 * goes to part objects that reach back into this frame for widgets and flags. New data enters
 * through doWhenMatChanged, which withdraws the old result and resets the cross-validation limits.
 * A compute passes the checks in on_computeBtn_clicked_base before the method's own
 * on_computeBtn_clicked runs. Its values are then drawn by drawResult, and later changes of the
 * fixed parameters go through reselect, which reuses the plotted curves. The flag resultShown
 * links these paths: drawing sets it, new data clears it, and reselect refuses to work without it.
 */
#include "varsel/frame/VarSelectFrameCore.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <qwt_plot.h>

#include <algorithm>
#include <utility>

#include "algorithms/models/Gfun.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "varsel/frame/VarSelectFrameBuilder.h"

using namespace KVB::Interfaces;

VarSelectFrameCore::~VarSelectFrameCore() = default;

// ---------------------------------------------------------------- builder

void VarSelectFrameCore::buildFrame(QWidget* panel)
{
    // The builder can be a temporary because it keeps only a reference to the frame; the widgets
    // it makes live on in the frame's members.
    VarSelectFrameBuilder(*this).build(panel);
}

void VarSelectFrameCore::layoutResultArea(bool showPlot, bool showThreshold)
{
    VarSelectFrameBuilder(*this).layoutResultArea(showPlot, showThreshold);
}

// ---------------------------------------------------------------- data

int VarSelectFrameCore::getComponentBound()
{
    int n = 0, p = 0;
    // The variable count is not asked for when the sample count is already unknown. With 30
    // samples and 200 variables the bound is 30.
    if (!getSampleCount(n) || !getVariableCount(p))
        return -1;
    return std::min(n, p);
}

int VarSelectFrameCore::maxSamplesInSegment() const
{
    return m_crossValidation.maxSamplesInSegment();
}

int VarSelectFrameCore::currentCenterMethod()
{
    // Indexed by combo box entry, where entry 0 stands for no centring. A missing combo box or an
    // empty selection (index -1) also reads as -1, so callers can't tell these cases apart.
    static const int codes[] = {-1, 0, 1, 2};
    const int i = centerComboBox ? centerComboBox->currentIndex() : -1;
    return i >= 0 && i < 4 ? codes[i] : -1;
}

int VarSelectFrameCore::currentScaleMethod()
{
    // Entries 1 and 2 carry codes 1 and 0, so the entry order differs from the code order. This
    // table and the one in selectScaleMethod must stay inverses of each other.
    static const int codes[] = {-1, 1, 0, 2};
    const int i = scaleComboBox ? scaleComboBox->currentIndex() : -1;
    return i >= 0 && i < 4 ? codes[i] : -1;
}

void VarSelectFrameCore::selectCenterMethod(int code)
{
    // Inverse of the table in currentCenterMethod: code 2 selects entry 3, and a code outside 0 to
    // 2 falls back to entry 0.
    if (centerComboBox)
        centerComboBox->setCurrentIndex(code >= 0 && code <= 2 ? code + 1 : 0);
}

void VarSelectFrameCore::selectScaleMethod(int code)
{
    // Indexed by code and giving the entry: code 0 selects entry 2, which currentScaleMethod reads
    // back as code 0.
    static const int index[] = {2, 1, 3};
    if (scaleComboBox)
        scaleComboBox->setCurrentIndex(code >= 0 && code <= 2 ? index[code] : 0);
}

void VarSelectFrameCore::doWhenMatChanged()
{
    // Both flags go down with the OK button, since enableOkFromFlags would otherwise switch the
    // button on again for a result of the previous data. A cleared resultShown also makes reselect
    // return early until a new result is drawn.
    resultShown = false;
    secondResult = false;
    okBtn->setEnabled(false);
    const bool enable = !hasNoData() && !isLockedProject();
    for (QWidget* w : {static_cast<QWidget*>(includeLineEdit), static_cast<QWidget*>(excludeLineEdit),
                       static_cast<QWidget*>(includeSelectBtn), static_cast<QWidget*>(excludeSelectBtn),
                       static_cast<QWidget*>(computeBtn)})
        w->setEnabled(enable);
    int n = 0;
    // getSampleCount also refreshes yTitles, so it has to run before the y choices are listed.
    if (getSampleCount(n)) {
        refreshYChoices();
        // The inner maxima keep each range valid for tiny data. With 25 samples the limits are 2
        // to 25 segments and 1 to 12 samples per segment; with one sample they shrink to 2 to 2
        // and 1 to 1.
        segNumSpinBox->setRange(2, std::max(2, n));
        samplesPerSegSpinBox->setRange(1, std::max(1, n / 2));
        selectCVType(KVB::CV_Interleaved);
    }
}

void VarSelectFrameCore::updateRangeOfMaxPC()
{
    const int m = maxSamplesInSegment();
    int n = 0;
    if (m == -1 || !getSampleCount(n))
        return;
    // Leaving out the largest segment leaves n - m samples, and one more is taken off for the
    // upper limit. With 30 samples and a largest segment of 5 the limit is 24, which a pane cuts
    // to 20. The spin box pulls its current value into the new range by itself.
    int top = n - m - 1;
    if (isPaneFrame())
        top = std::min(20, top);
    maxPCSpinBox->setRange(1, std::max(1, top));
}

// ---------------------------------------------------------------- cross-validation

void VarSelectFrameCore::selectCVType(int kind)
{
    m_crossValidation.selectCVType(kind);
}

int VarSelectFrameCore::currentCVType() const
{
    return m_crossValidation.currentCVType();
}

void VarSelectFrameCore::setSamplesPerSegValue(int segments)
{
    m_crossValidation.setSamplesPerSegValue(segments);
}

void VarSelectFrameCore::setSegValue(int perSegment)
{
    m_crossValidation.setSegValue(perSegment);
}

void VarSelectFrameCore::showTable(bool fromSpinBox)
{
    m_crossValidation.showTable(fromSpinBox);
}

void VarSelectFrameCore::findValOfThirdCol()
{
    m_crossValidation.findValOfThirdCol();
}

void VarSelectFrameCore::showSegments(const IndexVector& segments)
{
    m_crossValidation.showSegments(segments);
}

void VarSelectFrameCore::readCol3ToLineEdit()
{
    m_crossValidation.readCol3ToLineEdit();
}

void VarSelectFrameCore::writeLineEditToCol3()
{
    m_crossValidation.writeLineEditToCol3();
}

void VarSelectFrameCore::updateWholeTableWiget()
{
    m_crossValidation.updateWholeTableWiget();
}

void VarSelectFrameCore::updateNotFoundLineEdit()
{
    m_crossValidation.updateNotFoundLineEdit();
}

void VarSelectFrameCore::showDefineRowRangeDlg()
{
    m_crossValidation.showDefineRowRangeDlg();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::currentCVIndex()
{
    return m_crossValidation.currentCVIndex();
}

bool VarSelectFrameCore::checkSampleTable()
{
    return m_crossValidation.checkSampleTable();
}

// ---------------------------------------------------------------- forced lists

void VarSelectFrameCore::checkLineEditIncludeContents()
{
    m_forcedLists.checkLineEditIncludeContents();
}

void VarSelectFrameCore::checkLineEditExcludeContents()
{
    m_forcedLists.checkLineEditExcludeContents();
}

void VarSelectFrameCore::showDefineColRangeDlgInclude()
{
    m_forcedLists.showDefineColRangeDlgInclude();
}

void VarSelectFrameCore::showDefineColRangeDlgExclude()
{
    m_forcedLists.showDefineColRangeDlgExclude();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::forceIncludeIndices()
{
    return m_forcedLists.forceIncludeIndices();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::forceExcludeIndices()
{
    return m_forcedLists.forceExcludeIndices();
}

void VarSelectFrameCore::writeFixedParameters(NodeCommandVarSel* command)
{
    m_forcedLists.writeFixedParameters(command);
}

// ---------------------------------------------------------------- result plot

void VarSelectFrameCore::initResultPlot(const arma::mat& values, QwtPlot* plot, bool oneSided)
{
    m_resultPlot.initResultPlot(values, plot, oneSided);
}

void VarSelectFrameCore::drawThresholdLines(const arma::mat& values, QwtPlot* plot, double threshold, bool oneSided)
{
    m_resultPlot.drawThresholdLines(values, plot, threshold, oneSided);
}

void VarSelectFrameCore::drawVariableStates(const arma::mat& values, QwtPlot* plot, NodeCommandVarSel* command)
{
    m_resultPlot.drawVariableStates(values, plot, command);
}

// ---------------------------------------------------------------- result table

void VarSelectFrameCore::fillResultTable(const arma::mat& values, NodeCommandVarSel* command)
{
    m_resultTable.fillResultTable(values, command);
}

void VarSelectFrameCore::fillResultTableNoValue(NodeCommandVarSel* command)
{
    m_resultTable.fillResultTableNoValue(command);
}

void VarSelectFrameCore::dropValueColumn()
{
    m_resultTable.dropValueColumn();
}

void VarSelectFrameCore::changeSort(int column)
{
    m_resultTable.changeSort(column);
}

void VarSelectFrameCore::resetResultSort()
{
    m_resultTable.resetResultSort();
}

// ---------------------------------------------------------------- drawing a result

void VarSelectFrameCore::drawResult(const arma::mat& values, NodeCommandVarSel* command, bool oneSided)
{
    // Must come first: it deletes the old curves and creates the ones redrawSelection fills. It
    // also sets resultShown, which the table step reads when it decides on the OK button.
    initResultPlot(values, resultPlot, oneSided);
    redrawSelection(values, command, oneSided);
}

void VarSelectFrameCore::redrawSelection(const arma::mat& values, NodeCommandVarSel* command, bool oneSided)
{
    drawThresholdLines(values, resultPlot, thresholdSpinBox->value(), oneSided);
    // Runs before the table is filled because it rebuilds variableStates, from which
    // fillResultTable takes the text of the State column.
    drawVariableStates(values, resultPlot, command);
    fillResultTable(values, command);
    resultPlot->replot();
}

bool VarSelectFrameCore::reselect(NodeCommandVarSel* command, const arma::mat& values, bool oneSided)
{
    if (!resultShown || !command)
        return false;
    // The command has to hold the current threshold, maximum count and forced lists before it
    // selects again. If reSelectVar fails, the plot and table keep the previous selection although
    // the command already has the new parameters.
    writeFixedParameters(command);
    if (!command->reSelectVar())
        return false;
    redrawSelection(values, command, oneSided);
    return true;
}

// ---------------------------------------------------------------- compute and apply

void VarSelectFrameCore::on_computeBtn_clicked_base()
{
    // The y check comes first, and a failure there skips the sample table check with its warning.
    // Only when both pass are the other parameters saved and the method's compute started.
    if (!checkYChosen() || !checkSampleTable())
        return;
    saveOtherPara();
    on_computeBtn_clicked();
}

NodeMatrix* VarSelectFrameCore::makeWorkingCopy(NodeMatrix* source)
{
    return VarSelectRunner::makeWorkingCopy(source);
}

int VarSelectFrameCore::runSelection(std::function<void()> fillCommand)
{
    return m_runner.runSelection(std::move(fillCommand));
}

void VarSelectFrameCore::showCalculationFailed(const QString& reason)
{
    m_runner.showCalculationFailed(reason);
}

bool VarSelectFrameCore::lastRunFailed() const
{
    return m_runner.lastRunFailed();
}

// Does nothing by default, so a method overrides it only when it has something to apply.
void VarSelectFrameCore::applySelection(NodeCommandVarSel*)
{
}
