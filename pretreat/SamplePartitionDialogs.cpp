/*
 * Supplies the different ways of picking samples for the partition dialogs: by distance in X, in
 * PCA scores or in X and Y together, at random, by typed numbers, or evenly over Y. Most of them
 * produce an order of sample indices whose first entries become the calibration set, and pass it
 * to storeOrder; the random and manual ones build both index lists themselves for storePartition.
 * The base dialog calls on_okBtn_clicked and turns a false result into a message. Fields that
 * depend on the data are refilled in selfDoWhenMatChanged.
 */
#include "pretreat/SamplePartitionDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <armadillo>
#include <chrono>

#include "algorithms/models/PCA.h"
#include "algorithms/pretreat/PartitionRules.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "params/ModelParaChoices.h"

using namespace KVB::Interfaces;

namespace {

// The selection routines give unsigned indices, while the base dialog takes QVector<int>; the
// order is kept, since storeOrder cuts by position.
QVector<int> partitionOrderOf(const arma::Col<unsigned int>& order)
{
    QVector<int> out;
    out.reserve(int(order.n_elem));
    for (unsigned int v : order)
        out << int(v);
    return out;
}

// The Add rule of the dialogs that need a Y column: a matrix, or the parent
// of a set, without Y titles is refused.
bool partitionHasYTitles(NodeBase* node)
{
    if (auto* m = qobject_cast<NodeMatrix*>(node))
        return !m->getY_Title().isEmpty();
    if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
        return s->getParentMatrix() && !s->getParentMatrix()->getY_Title().isEmpty();
    // Null and other kinds of node pass: this rule only narrows what the base dialog has already
    // allowed.
    return true;
}

} // namespace

// Takes two grid rows, row and row + 1, so a subclass must place its next field at row + 2. It
// creates m_distance and must run before that box is connected or read.
void SamplePartitionDistanceDialog::makeDistanceRows(int row)
{
    m_distance = new QComboBox(this);
    ModelParaChoices::fillDistance(m_distance);
    m_pLabel = new QLabel(tr("P Value"), this);
    m_pValue = new QSpinBox(this);
    m_pValue->setRange(-100, 100);
    m_pValue->setValue(1);
    addParamRow(row, new QLabel(tr("Distance Measure"), this), m_distance);
    addParamRow(row + 1, m_pLabel, m_pValue);
}

void SamplePartitionDistanceDialog::doThisWhenDistanceMeasureChanged()
{
    // The P value belongs to the Minkowski measure alone, so its row is hidden for the others.
    // Hiding keeps the number, and it comes back when Minkowski is chosen again.
    const bool kowalski = m_distance->currentData(Qt::UserRole).toInt() == KVB::Gfun::Minkowski;
    m_pLabel->setVisible(kowalski);
    m_pValue->setVisible(kowalski);
}

// Shared by the plain and the PCA dialog; x may be spectra or scores, as long as row i is sample
// i. False goes back for an empty x, a failed selection, or a calibration count that leaves no
// validation sample.
bool SamplePartitionDistanceDialog::kennardStoneOn(const arma::mat& x)
{
    if (x.n_rows == 0)
        return false;
    arma::Col<unsigned int> order;
    // The same number for each row puts the samples in one group, so none are held together or
    // apart.
    const arma::Col<int> groups(x.n_rows, arma::fill::ones);
    const auto type = KVB::Gfun::Distance_Type(m_distance->currentData(Qt::UserRole).toInt());
    // Zero means success here and in the other selection calls of these dialogs.
    if (kennardStoneSelect(order, x, groups, type, m_pValue->value(), 1) != 0)
        return false;
    if (m_part1->value() >= int(order.n_elem))
        return false;
    return storeOrder(partitionOrderOf(order));
}

SamplePartition_KS_Dialog::SamplePartition_KS_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    makeDistanceRows(2);
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_KS_Dialog::doThisWhenDistanceMeasureChanged);
    // The signal comes only on a change, so the first state of the P row has to be set by hand.
    doThisWhenDistanceMeasureChanged();
    setWindowTitle(tr("Kennard-Stone"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS.png")));
}

bool SamplePartition_KS_Dialog::on_okBtn_clicked()
{
    arma::mat x;
    if (!readInput(x, nullptr))
        return false;
    return kennardStoneOn(x);
}

// Parameter rows 2 to 4 hold the PCA settings and rows 5 and 6 the distance. The numbers stored
// with the centre and scale entries are cast straight to the enums in on_okBtn_clicked, so they
// must agree with those enums, whatever the shown text or its position.
SamplePartition_PCAScores_Dialog::SamplePartition_PCAScores_Dialog(QAbstractItemModel* m, NodeBase* p,
                                                                   QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    m_center = new QComboBox(this);
    m_center->addItem(tr("None"), -1);
    m_center->addItem(tr("Mean"), 0);
    m_center->addItem(tr("Median"), 1);
    m_center->addItem(tr("Min"), 2);
    m_scale = new QComboBox(this);
    m_scale->addItem(tr("None"), -1);
    m_scale->addItem(tr("Square Standard Deviation"), 0);
    m_scale->addItem(tr("Standard Deviation"), 1);
    m_scale->addItem(tr("Interquartile Range(IQR)"), 2);
    m_scale->addItem(tr("Range"), 3);
    m_scale->addItem(tr("Median Absolute Deviation"), 4);
    m_pcNum = new QSpinBox(this);
    // One component is the only choice until data are added and selfDoWhenMatChanged can set a
    // real limit.
    m_pcNum->setRange(1, 1);
    addParamRow(2, new QLabel(tr("Center Method"), this), m_center);
    addParamRow(3, new QLabel(tr("Scale Method"), this), m_scale);
    addParamRow(4, new QLabel(tr("PC Num"), this), m_pcNum);
    makeDistanceRows(5);
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_PCAScores_Dialog::doThisWhenDistanceMeasureChanged);
    m_distance->setCurrentIndex(3);
    // Called as well as connected, so the P row is right even if the index set above was already
    // current and gave no signal.
    doThisWhenDistanceMeasureChanged();
    setWindowTitle(tr("PCA-Score Kennard-Stone"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS-PCA.png")));
}

// A PCA cannot have more components than the smaller of variables and samples: 700 variables and
// 50 samples allow 50, and the proposal is 2. The samples are counted here because the base dialog
// renews m_sampleCount only after this slot.
void SamplePartition_PCAScores_Dialog::selfDoWhenMatChanged()
{
    int vars = 0, samples = 0;
    QVector<QString> titles;
    const bool okV = countVariables(vars);
    const bool okS = countSamplesAndYTitles(samples, titles);
    m_variableCount = vars;
    if (okV && okS) {
        const int least = std::min(vars, samples);
        m_pcNum->setMaximum(std::max(1, least));
        if (least > 2)
            m_pcNum->setValue(2);
    } else {
        // Lowering the maximum also pulls the current value down to 1.
        m_pcNum->setMaximum(1);
    }
}

// Runs Kennard-Stone on the PCA scores instead of the spectra. The scores keep one row per sample,
// so the indices found in them are valid for the source rows.
bool SamplePartition_PCAScores_Dialog::on_okBtn_clicked()
{
    arma::mat x;
    if (!readInput(x, nullptr) || x.n_rows == 0)
        return false;
    KVB::PCA::PCA_Model_NoCV model;
    // Equal weights: no variable counts more than another, apart from the chosen scaling.
    const arma::rowvec weights(x.n_cols, arma::fill::ones);
    const auto center = KVB::CDataPretreat::CenterMethod(m_center->currentData().toInt());
    const auto scale = KVB::CDataPretreat::ScaleMethod(m_scale->currentData().toInt());
    if (KVB::PCA::pca(x, weights, KVB::PCA::PCA_NIPALS, m_pcNum->value(), model, center, scale, true) != 0)
        return false;
    return kennardStoneOn(model.scores);
}

SamplePartition_SPXY_Dialog::SamplePartition_SPXY_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    makeDistanceRows(2);
    m_yCombo = new QComboBox(this);
    // Row 4, as the distance fields take rows 2 and 3.
    addParamRow(4, new QLabel(tr("Y Titles"), this), m_yCombo);
    doThisWhenDistanceMeasureChanged();
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_SPXY_Dialog::doThisWhenDistanceMeasureChanged);
    setWindowTitle(tr("SPXY Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS.png")));
}

// Clearing first means a failed count leaves the box empty with index -1, which OK then refuses.
// Titles are added in the order of the Y columns, because on_okBtn_clicked uses the box's index as
// the column number.
void SamplePartition_SPXY_Dialog::selfDoWhenMatChanged()
{
    m_yCombo->clear();
    int n = 0;
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles))
        for (const QString& t : titles)
            m_yCombo->addItem(t);
}

// The base rule goes first and sets the button; this one can only switch it off, for data without
// a Y column to choose.
void SamplePartition_SPXY_Dialog::enableOrDisableAddBtn()
{
    SamplePartitionBaseDialog::enableOrDisableAddBtn();
    if (m_addBtn->isEnabled() && !partitionHasYTitles(currentProjectNode()))
        m_addBtn->setEnabled(false);
}

// Orders the samples by their distance in X and in the one chosen Y column together.
bool SamplePartition_SPXY_Dialog::on_okBtn_clicked()
{
    const int yIndex = m_yCombo->currentIndex();
    arma::mat x, y;
    if (!readInput(x, &y))
        return false;
    // Checked before y.col() below, which needs a column that exists; an empty box gives -1.
    if (x.n_rows == 0 || y.n_rows == 0 || yIndex < 0 || yIndex >= int(y.n_cols))
        return false;
    arma::Col<unsigned int> order;
    const arma::Col<int> groups(x.n_rows, arma::fill::ones);
    const auto type = KVB::Gfun::Distance_Type(m_distance->currentData(Qt::UserRole).toInt());
    const arma::mat yCol = y.col(arma::uword(yIndex));
    if (spxySelect(order, x, yCol, groups, type, m_pValue->value(), 1) != 0)
        return false;
    if (m_part1->value() >= int(order.n_elem))
        return false;
    return storeOrder(partitionOrderOf(order));
}

SamplePartition_rand_Dialog::SamplePartition_rand_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    setWindowTitle(tr("Random Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS-PCA.png")));
}

// Shuffles the sample numbers and cuts the result at the calibration count. A fixed seed gives the
// same split again; otherwise the low 32 bits of the clock are used.
bool SamplePartition_rand_Dialog::on_okBtn_clicked()
{
    const int n = m_sampleCount;
    const unsigned int seed =
        m_seeded ? m_seed
                 : unsigned(std::chrono::system_clock::now().time_since_epoch().count() & 0xffffffffu);
    arma::Col<unsigned int> order;
    if (randomPartitionOrder(order, n, seed) != 0)
        return false;
    const QVector<int> all = partitionOrderOf(order);
    const int cal = m_part1->value();
    if (cal > all.size())
        return false;
    QVector<int> c = all.mid(0, cal), v = all.mid(cal);
    // Chance decides which set a sample goes to, not its place there. An order of 4,0,3,1,2 cut at
    // 3 gives 0,3,4 and 1,2, so both sets keep the source's row order.
    std::sort(c.begin(), c.end());
    std::sort(v.begin(), v.end());
    return storePartition(c, v);
}

// The count fields are hidden because the typed list decides the sizes, but they stay in use:
// storePartition compares against them.
SamplePartition_Manual_Dialog::SamplePartition_Manual_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    m_part1Label->hide();
    m_part1->hide();
    m_part2Label->hide();
    m_part2->hide();
    m_edit = new QLineEdit(this);
    // Limits typing to digits, commas and hyphens; whether they form proper numbers and ranges is
    // left to parseCalibrationNumbers.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,-]+")), m_edit));
    addParamRow(2, new QLabel(tr("Calibration Set No."), this), m_edit);
    setWindowTitle(tr("Manual"));
}

// Takes a row number counted from 1 and stores it counted from 0. Zero and numbers past the sample
// count are refused, and so is a repeat, which would put one sample into the set twice.
bool SamplePartition_Manual_Dialog::addCalibrationNumber(int k)
{
    if (k <= 0 || k > m_sampleCount) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Row No. is too Large!"), QMessageBox::Ok);
        return false;
    }
    if (m_calibration.contains(k - 1)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Some Row No. is repeated!"), QMessageBox::Ok);
        return false;
    }
    m_calibration << k - 1;
    return true;
}

// Reads a list such as 1-3,7 into positions 0,1,2,6, in the order typed. It stops at the first bad
// part, leaving the earlier numbers in m_calibration, so the result counts only when true is
// returned.
bool SamplePartition_Manual_Dialog::parseCalibrationNumbers()
{
    const QStringList parts = m_edit->text().trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. is Empty!"), QMessageBox::Ok);
        return false;
    }
    // Without this, a second press of OK would find the numbers of the first and report them as
    // repeated.
    m_calibration.clear();
    for (const QString& part : parts) {
        if (part.contains(QLatin1Char('-'))) {
            // Empty parts are kept so that an open range fails: -3 gives an empty first bound,
            // which toInt refuses, and 1-2-3 gives three parts.
            const QStringList bounds = part.split(QLatin1Char('-'), Qt::KeepEmptyParts);
            if (bounds.size() != 2) {
                QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. contains illegal character!"),
                                     QMessageBox::Ok);
                return false;
            }
            bool okA = false, okB = false;
            const int a = bounds.at(0).toInt(&okA, 10);
            const int b = bounds.at(1).toInt(&okB, 10);
            if (!okA || !okB)
                return false;
            // Ranges may run backwards: 5-3 adds 5, 4 and 3. The loop stops before b, which is
            // added after it, so 4-4 skips the loop and adds 4 once.
            const int step = a <= b ? 1 : -1;
            for (int k = a; k != b; k += step)
                if (!addCalibrationNumber(k))
                    return false;
            if (!addCalibrationNumber(b))
                return false;
        } else {
            bool ok = false;
            // Also fails for a number too large for an int.
            const int k = part.toInt(&ok, 10);
            if (!ok) {
                QMessageBox::warning(nullptr, tr("Warning!"), tr("Calibration Set No. contains illegal character!"),
                                     QMessageBox::Ok);
                return false;
            }
            if (!addCalibrationNumber(k))
                return false;
        }
    }
    return true;
}

// The samples not named form the validation set in source order: of 10 samples, 1-3,7 leaves
// positions 3,4,5,7,8,9.
bool SamplePartition_Manual_Dialog::on_okBtn_clicked()
{
    if (!parseCalibrationNumbers())
        return false;
    QVector<int> validation;
    for (int i = 0; i < m_sampleCount; ++i)
        if (!m_calibration.contains(i))
            validation << i;
    // The hidden boxes must carry the real sizes for storePartition. They still clip to the base
    // dialog's range, so with 10 samples a single typed number becomes 2 here, the sizes differ
    // and the split is refused.
    m_part1->setValue(m_calibration.size());
    m_part2->setValue(validation.size());
    return storePartition(m_calibration, validation);
}

SamplePartition_YUniform_Dialog::SamplePartition_YUniform_Dialog(QAbstractItemModel* m, NodeBase* p,
                                                                 QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    m_yCombo = new QComboBox(this);
    addParamRow(2, new QLabel(tr("Y Titles"), this), m_yCombo);
    setWindowTitle(tr("Y Uniform Sample Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Pretreat_GroupReduceAverage.png")));
}

// The box's index serves as the Y column number, so the titles keep their order; after a failed
// count the box stays empty.
void SamplePartition_YUniform_Dialog::selfDoWhenMatChanged()
{
    m_yCombo->clear();
    int n = 0;
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles))
        for (const QString& t : titles)
            m_yCombo->addItem(t);
}

// Adds the need for a Y column to the base rule, and never enables what that rule refused.
void SamplePartition_YUniform_Dialog::enableOrDisableAddBtn()
{
    SamplePartitionBaseDialog::enableOrDisableAddBtn();
    if (m_addBtn->isEnabled() && !partitionHasYTitles(currentProjectNode()))
        m_addBtn->setEnabled(false);
}

// Only the chosen Y column decides the order; x is read because readInput delivers both.
bool SamplePartition_YUniform_Dialog::on_okBtn_clicked()
{
    const int yIndex = m_yCombo->currentIndex();
    arma::mat x, y;
    if (!readInput(x, &y))
        return false;
    if (y.n_rows == 0 || yIndex < 0 || yIndex >= int(y.n_cols))
        return false;
    arma::Col<unsigned int> order;
    const arma::vec column = y.col(arma::uword(yIndex));
    // Told how many samples go to validation; its order must list the calibration samples first,
    // since storeOrder cuts it at the calibration count.
    if (KVB::Partition::yUniformOrder(order, column, m_part2->value()) != 0)
        return false;
    return storeOrder(partitionOrderOf(order));
}
