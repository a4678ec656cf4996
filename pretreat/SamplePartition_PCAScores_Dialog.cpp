/*
 * Reduces x to PCA scores and runs Kennard-Stone on those, so distances are measured between
 * scores instead of the original variables. A matrix change resets the limit on the component
 * count; OK reads x, fits the model with the chosen centring and scaling, and passes its scores to
 * the inherited selection.
 */
#include "pretreat/SamplePartition_PCAScores_Dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <armadillo>

#include "algorithms/models/PCA.h"

using namespace KVB::Interfaces;

SamplePartition_PCAScores_Dialog::SamplePartition_PCAScores_Dialog(QAbstractItemModel* m, NodeBase* p,
                                                                   QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    m_center = new QComboBox(this);
    // The item data, not the position, is the code that OK casts to the method enum; -1 goes with
    // "None". The scale items work the same way.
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
    // One component is the only choice until selfDoWhenMatChanged knows the matrix size.
    m_pcNum->setRange(1, 1);
    addParamRow(2, new QLabel(tr("Center Method"), this), m_center);
    addParamRow(3, new QLabel(tr("Scale Method"), this), m_scale);
    addParamRow(4, new QLabel(tr("PC Num"), this), m_pcNum);
    makeDistanceRows(5);
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_PCAScores_Dialog::doThisWhenDistanceMeasureChanged);
    m_distance->setCurrentIndex(3);
    // setCurrentIndex signals only when the index really changes, so this call settles the P row's
    // visibility in either case.
    doThisWhenDistanceMeasureChanged();
    setWindowTitle(tr("PCA-Score Kennard-Stone"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS-PCA.png")));
}

void SamplePartition_PCAScores_Dialog::selfDoWhenMatChanged()
{
    int vars = 0, samples = 0;
    QVector<QString> titles;
    // Both counts are taken before either result is tested, so a failure of the first does not
    // skip the second.
    const bool okV = countVariables(vars);
    const bool okS = countSamplesAndYTitles(samples, titles);
    m_variableCount = vars;
    if (okV && okS) {
        const int least = std::min(vars, samples);
        // The component count cannot exceed the smaller dimension: 200 variables and 30 samples
        // give a maximum of 30. The floor of 1 keeps the box's range valid when a count is 0.
        m_pcNum->setMaximum(std::max(1, least));
        // Two components are preselected when the smaller dimension is 3 or more; otherwise the
        // current value stays, cut to the new maximum if needed.
        if (least > 2)
            m_pcNum->setValue(2);
    } else {
        m_pcNum->setMaximum(1);
    }
}

bool SamplePartition_PCAScores_Dialog::on_okBtn_clicked()
{
    arma::mat x;
    if (!readInput(x, nullptr) || x.n_rows == 0)
        return false;
    KVB::PCA::PCA_Model_NoCV model;
    // Unit weights let all variables count equally.
    const arma::rowvec weights(x.n_cols, arma::fill::ones);
    const auto center = KVB::CDataPretreat::CenterMethod(m_center->currentData().toInt());
    const auto scale = KVB::CDataPretreat::ScaleMethod(m_scale->currentData().toInt());
    if (KVB::PCA::pca(x, weights, KVB::PCA::PCA_NIPALS, m_pcNum->value(), model, center, scale, true) != 0)
        return false;
    return kennardStoneOn(model.scores);
}
