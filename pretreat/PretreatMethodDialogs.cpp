/*
 * Gives each pretreatment dialog its title and icon and fits the panel's input ranges to the
 * chosen data. The common work lies in the base dialogs; the overrides hold what differs by
 * method. When the data change, selfDoWhenMatChanged counts variables or samples and sets the spin
 * box limits, so the values a command gets stay within the data's size. NormalizeDlg and OSCDialog
 * also replace calculate, to choose among several commands and to pass a y name, and
 * InterpolateDialog turns away data without an X axis. The COW and airPLS dialogs have a manual
 * mode, in which OK only accepts and the launcher fetches the result.
 */
#include "pretreat/PretreatMethodDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeView>

#include <algorithm>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

// Ranges are set with the boxes' signals on: a clamped value is written into
// the command and starts another change round, as an edit would.

CenterScaleDialog::CenterScaleDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Variable Scaling."), QStringLiteral("Pretreat_GroupCenterScale.png"))
{
}

DeriDiffDlg::DeriDiffDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Direct Difference Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_Diff.png"))
{
}

// A difference of order k spans k + 1 points, so n variables allow order n - 1 at most: 100
// variables give 1 to 99. When the count fails, the old range stays.
void DeriDiffDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        m_panel->mSpinOrder->setRange(1, n - 1);
}

GapDlg::GapDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gap Method for Derivative"), QStringLiteral("Pretreat_Derivative_Gap.png"))
{
}

// Two of n points lie at most n - 1 steps apart, which caps the gap: 50 variables give 1 to 49.
void GapDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        m_panel->mSpinNGap->setRange(1, n - 1);
}

GapSegDlg::GapSegDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gap-Seg Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_GapSeg.png"))
{
}

// Segment and gap get the same limit, n - 1; neither range depends on the other box's value.
void GapSegDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n)) {
        m_panel->mSpinSeg->setRange(1, n - 1);
        m_panel->mSpinGap->setRange(1, n - 1);
    }
}

DeriSGDlg::DeriSGDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Savitzky-Golay Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_SG.png"), true)
{
}

void DeriSGDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (!countVariables(n))
        return;
    // The order matters: setRange may clamp a value, and each later limit is worked out from the
    // values left after that. The windows come first, then the polynomial order, then the
    // derivative order.
    m_panel->mSpinLeftWnd->setRange(1, n - 1);
    m_panel->mSpinRightWnd->setRange(1, n - 1);
    const int l = m_panel->mSpinLeftWnd->value();
    const int r = m_panel->mSpinRightWnd->value();
    // The window holds l + r + 1 points and the order stays two below that. With 5 points on each
    // side the limit is 9; with the smallest window, 1 and 1, only order 1 is left.
    m_panel->mSpinPolyOrder->setRange(1, l + r - 1);
    const int poly = m_panel->mSpinPolyOrder->value();
    // The derivative order never exceeds the polynomial order and stops at 3: polynomial order 2
    // allows 1 to 2, and order 6 allows 1 to 3.
    m_panel->mSpinDerivOrder->setRange(1, poly >= 4 ? 3 : poly);
}

DeTrendingDialog::DeTrendingDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("De-trending."), QStringLiteral("Pretreat_GroupDeTrending.png"))
{
}

InterpolateDialog::InterpolateDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Interpolation"), QStringLiteral("Pretreat_GroupInterpolate.png"))
{
}

// Judges the tree's current entry, not the chosen list, because addMatrix asks before the entry is
// added. No current entry, no project or a node the project cannot find all count as having no
// axis.
bool InterpolateDialog::hasXAxis() const
{
    auto* current = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
    if (!current || !m_project)
        return false;
    // Looked up by GUID so that the axis is read from the node found in the project's own tree.
    NodeBase* node = m_project->FindNodeInWholeTree(current->GetGUID());
    if (!node)
        return false;
    const arma::mat* x = nullptr;
    const int type = node->GetNodeType();
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        if (type == NodeType::Matrix || type == NodeType::SubSet || type == NodeType::MatrixDataRef)
            x = matrix->getX();
    } else if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
        // A set that is not itself a NodeMatrix is judged by the axis of its parent matrix.
        if ((type == NodeType::SubSet || type == NodeType::RowSet || type == NodeType::ColSet) &&
            set->getParentMatrix())
            x = set->getParentMatrix()->getX();
    }
    // An axis that exists but holds no values counts as missing.
    return x && x->n_rows > 0 && x->n_cols > 0;
}

// The launchers call this directly to preselect a node, so the check covers that path as well as
// the add button.
void InterpolateDialog::addMatrix(bool flag)
{
    if (hasXAxis()) {
        PretreatBaseDialog::addMatrix(flag);
        return;
    }
    QMessageBox::warning(this, tr("Warning!"), tr("No X-axis is Included in the Selected Data and cannot be Processed."),
                         QMessageBox::Ok);
}

void InterpolateDialog::selfDoWhenMatChanged()
{
    // The titles and the axis are read from m_input itself, not just counted, so the input has to
    // be prepared first.
    if (!prepareInputMatrix() || !m_input)
        return;
    m_panel->mComboLabelName->clear();
    for (const QString& t : m_input->getX_Title())
        m_panel->mComboLabelName->addItem(t);
    const arma::mat* x = m_input->getX();
    if (!x || x->is_empty())
        return;
    const double lo = x->min();
    const double hi = x->max();
    // Range before value, since setValue clamps to the range in force. An axis from 400 to 2500
    // lets the start run from 400 to 2499.99 and the end from 400.01 to 2500, and the boxes begin
    // at the full span.
    m_panel->mDSpinStart->setRange(lo, hi - 0.01);
    m_panel->mDSpinStart->setValue(lo);
    m_panel->mDSpinEnd->setRange(lo + 0.01, hi);
    m_panel->mDSpinEnd->setValue(hi);
}

namespace {
// A template because the smoothing panels are separate types that share these two box names. A
// side may be 0, which leaves the window without points on that side; the derivative dialogs start
// at 1.
template <class Panel>
void pretreatWindowRanges(Panel* panel, int n)
{
    panel->mSpinLeftWnd->setRange(0, n);
    panel->mSpinRightWnd->setRange(0, n);
}
} // namespace

MedianFilterDlg::MedianFilterDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Median Filter Method for Smoothing."),
                          QStringLiteral("Pretreat_MedianFilter.png"), true)
{
}

void MedianFilterDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}

MoveAverageDlg::MoveAverageDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Moving Average for Smoothing."), QStringLiteral("Pretreat_MoveAverage.png"),
                          true)
{
}

void MoveAverageDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}

GaussiaFilterDlg::GaussiaFilterDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gaussian Filter for Smoothing."),
                          QStringLiteral("Pretreat_GaussiaFilter.png"), true)
{
}

void GaussiaFilterDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}

MSCDialog::MSCDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("MSC"), QStringLiteral("Pretreat_GroupMSC.png"))
{
}

NoiseDialog::NoiseDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Add Noise"), QStringLiteral("Pretreat_GroupNoise.png"))
{
}

NormalizeDlg::NormalizeDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Sample Normalization"), QStringLiteral("Pretreat_GroupNormalization.png"),
                          false, true)
{
    // These four-plus-one commands cover every option but the peak one, which runs m_command. The
    // dialog owns them and deletes them in its destructor.
    m_area = new NodeCommandPretreatNormalizeAreaNorm(QString(), nullptr);
    m_unit = new NodeCommandPretreatNormalizeUnitVector(QString(), nullptr);
    m_mean = new NodeCommandPretreatNormalizeMeanNorm(QString(), nullptr);
    m_max = new NodeCommandPretreatNormalizeMaxNorm(QString(), nullptr);
    m_range = new NodeCommandPretreatNormalizeRangeNorm(QString(), nullptr);
    // m_active only borrows a command and may also point at m_command, so it is never deleted
    // through this pointer.
    m_active = m_area;
}

NormalizeDlg::~NormalizeDlg()
{
    delete m_area;
    delete m_unit;
    delete m_mean;
    delete m_max;
    delete m_range;
}

// With no button checked the choice falls back to the area norm, the same as at construction.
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
    // The command is picked right before the run, so it matches the radio buttons at that moment.
    // setParas is needed only for the peak option, the one that runs m_command.
    selectActiveCommand();
    if (m_panel->mRadioPeak->isChecked())
        m_panel->setParas();
    finishCalculation(runCommand(m_input, m_active, QStringList()));
}

void NormalizeDlg::selfDoWhenMatChanged()
{
    int n = 0;
    // The peak index counts from 1 and may name the last variable: 200 variables give 1 to 200.
    if (countVariables(n))
        m_panel->mSpinPeakIndex->setRange(1, n);
}

OSCDialog::OSCDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("OSC"), QStringLiteral("Pretreat_GroupOSC.png"))
{
}

bool OSCDialog::checkY()
{
    // isVisibleTo asks whether the panel itself hides the y box. isVisible would also be false
    // while the dialog is not on screen, and the check would then pass with no y selected.
    if (m_panel->mComboY->isVisibleTo(m_panel->mGroupBox) && m_panel->mComboY->currentText().isEmpty()) {
        QMessageBox::warning(this, tr("Warning!"), tr("Please Select Dependent Variable y First."), QMessageBox::Ok);
        return false;
    }
    return true;
}

void OSCDialog::calculate()
{
    if (!readyToCalculate())
        return;
    // Asked only after readyToCalculate, so the warning does not appear when there is nothing to
    // run.
    if (!checkY())
        return;
    m_panel->setParas();
    finishCalculation(runCommand(m_input, m_command, QStringList{m_panel->selectedYName()}));
}

void OSCDialog::selfDoWhenMatChanged()
{
    int n = 0;
    // Must come before the next call, which overwrites n with the number of samples.
    if (countVariables(n))
        m_panel->mSpinLVs->setRange(1, n - 1);
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles)) {
        // Refilling selects the first title, so an earlier choice of y is not kept when the data
        // change. With no titles the box stays empty, and checkY stops the run if the box is in
        // use.
        m_panel->mComboY->clear();
        for (const QString& t : titles)
            m_panel->mComboY->addItem(t);
    }
}

void OSCDialog::doThisAfterPressOK()
{
    if (m_list->count() == 0)
        return;
    // Stops before the base handling of OK, leaving the dialog open for a choice of y. calculate
    // repeats the check because getResultMatrix can also start a run, without OK.
    if (!checkY())
        return;
    PretreatBaseDialog::doThisAfterPressOK();
}

SmoothPLSDlg::SmoothPLSDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Penalized Least Squares"), QStringLiteral("Pretreat_PLS.png"))
{
}

void SmoothPLSDlg::selfDoWhenMatChanged()
{
    int n = 0;
    // As in DeriDiffDlg, the difference order stays below the number of points.
    if (countVariables(n))
        m_panel->mSpinOrderDiff->setRange(1, n - 1);
}

QuantileNormDialog::QuantileNormDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Quantile"), QStringLiteral("Pretreat_GroupQuantileNorm.png"))
{
}

ReduceAverageDialog::ReduceAverageDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Reduce Average"), QStringLiteral("Pretreat_GroupReduceAverage.png"))
{
}

void ReduceAverageDialog::selfDoWhenMatChanged()
{
    int n = 0;
    // The factor runs from 2 to half the variables, rounded down: 101 variables give 2 to 50. For
    // 3 variables n / 2 is 1, and the max keeps the limit at 2.
    if (countVariables(n))
        m_panel->mSpinFactor->setRange(2, std::max(2, n / 2));
}

SGDlg::SGDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Savitzky Golay Method for Derivative"), QStringLiteral("Pretreat_SG.png"),
                          true)
{
}

void SGDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (!countVariables(n))
        return;
    m_panel->mSpinLeftWnd->setRange(0, n);
    m_panel->mSpinRightWnd->setRange(0, n);
    const int l = m_panel->mSpinLeftWnd->value();
    const int r = m_panel->mSpinRightWnd->value();
    // Read after the windows were clamped, as in DeriSGDlg. Here both sides may be 0, which would
    // make the limit -1, so it is held at 1; 7 and 7 give 13.
    m_panel->mSpinPolyOrder->setRange(1, std::max(1, l + r - 1));
}

SNVDlg::SNVDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("SNV Transformation"), QStringLiteral("Pretreat_GroupSNV.png"))
{
}

TransposeDlg::TransposeDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("Data Transpose"), QStringLiteral("Pretreat_GroupTranspose.png"))
{
}

BaseLineRemove_Offset::BaseLineRemove_Offset(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("Linear Offset Method for Baseline Correction"),
                          QStringLiteral("Pretreat_Offset.png"))
{
}

Aliment_COWDialg::Aliment_COWDialg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("COW (Correlation Optimized Warping) Method for Alignment"),
                          QStringLiteral("Pretreat_AlimentCOW.png"))
{
}

void Aliment_COWDialg::selfDoWhenMatChanged()
{
    int n = 0;
    // A segment has at least 5 points; with 6 or fewer variables, 5 is the only value left.
    if (countVariables(n))
        m_panel->mSpinSegment->setRange(5, std::max(5, n - 1));
    QVector<QString> titles;
    // n now holds the number of samples, and the reference sample counts from 1: 30 samples give 1
    // to 30.
    if (countSamplesAndYTitles(n, titles))
        m_panel->mSpinRefSample->setRange(1, std::max(1, n));
}

// To be called before the dialog is shown, as runManualChain does; it changes both the button's
// label and what OK does.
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
    // Skips the base handling, so the automatic result is not added to the project here.
    // runManualChain then calls getResultMatrix, which computes if needed, and hands the matrix to
    // the manual tool; this dialog keeps ownership and must outlive that tool.
    accept();
}

BaseLineRemove_airPLSDialog::BaseLineRemove_airPLSDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("airPLS Method for Baseline Correction"), QStringLiteral("Pretreat_AirPLS.png"))
{
}

// The new label tells the user that accepting leads on to the hand-correction tool instead of
// ending the work.
void BaseLineRemove_airPLSDialog::setManualOperationMode()
{
    m_manual = true;
    setWindowTitle(tr("airPLS with Manual Operation for Baseline Correction"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Next Step"));
}

void BaseLineRemove_airPLSDialog::doThisAfterPressOK()
{
    if (!m_manual) {
        PretreatBaseDialog::doThisAfterPressOK();
        return;
    }
    // As in the COW dialog, accepting only ends this step; the result is fetched afterwards
    // through getResultMatrix.
    accept();
}
