/*
 * Builds the K-nearest-neighbour page inside the shared modelling dialog and turns what is set
 * there into a NodeCommandModelKNN. The constructor creates the widgets, loads the stored
 * defaults, sets the visibility of the P value and only then connects the signals. Later,
 * changeLayout follows the distance measure and selfDoWhenMatChanged fits the range of K to the
 * training data. createCommand reads the page through the getters and takes the cross-validation,
 * centring and scaling from the base.
 */
#include "modeling/ModelDlg_KNN.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "modeling/DistanceMeasureCombo.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Selects the entry whose item data equals code; a code that no entry carries leaves the selection
// as it was.
void knnSelectData(QComboBox* combo, int code)
{
    const int i = combo->findData(code);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

} // namespace

ModelDlg_KNN::ModelDlg_KNN(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    hideMaxLV();
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    m_maxK = new QSpinBox;
    m_distance = new DistanceMeasureCombo;
    m_pLabel = new QLabel(tr("P Value"));
    m_pSpin = new QSpinBox;
    // Set before the defaults are loaded, because a QSpinBox starts with the range 0 to 99 and
    // would turn a stored -3 into 0.
    m_pSpin->setRange(-100, 100);
    m_distanceWeight = new QComboBox;
    m_distanceWeight->addItem(QIcon(), tr("None"), -1);
    m_distanceWeight->addItem(QIcon(), tr("Reciprocal of Distance"), 0);
    m_sampleWeight = new QComboBox;
    m_sampleWeight->addItem(QIcon(), tr("None"), -1);
    m_sampleWeight->addItem(QIcon(), tr("Reciprocal of Sample Number"), 0);
    grid->addWidget(new QLabel(tr("Maximum Number of K Value")), 0, 0);
    grid->addWidget(m_maxK, 0, 1);
    grid->addWidget(new QLabel(tr("Distance Measure")), 1, 0);
    grid->addWidget(m_distance, 1, 1);
    grid->addWidget(m_pLabel, 2, 0);
    grid->addWidget(m_pSpin, 2, 1);
    grid->addWidget(new QLabel(tr("Distance Weights")), 3, 0);
    grid->addWidget(m_distanceWeight, 3, 1);
    grid->addWidget(new QLabel(tr("Sample Weights")), 4, 0);
    grid->addWidget(m_sampleWeight, 4, 1);
    grid->setColumnStretch(1, 1);
    tabWidget()->insertTab(1, page, QIcon(), tr("KNN Parameters Setting."));
    tabWidget()->setCurrentIndex(0);
    // At least 780 wide, and as wide as the pages need.
    setMinimumWidth(std::max(780, minimumSizeHint().width()));
    setWindowTitle(tr("KNN Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_KNN.png")));

    setParaDefaultValue();
    // The combo's signal is not connected yet, so the P value row has to be matched to the loaded
    // measure by hand.
    changeLayout();
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch();
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModelDlg_KNN::changeLayout);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_KNN::selfDoWhenMatChanged);
}

void ModelDlg_KNN::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandModelKNN>(QStringLiteral("NodeCommandModelKNN"));
    if (!record)
        return;
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    m_maxK->setValue(record->getMaxK());
    m_distance->selectCode(record->getDistanceType());
    m_pSpin->setValue(record->getDistanceTypeParm());
    knnSelectData(m_distanceWeight, record->getDistanceWeight());
    knnSelectData(m_sampleWeight, record->getSampleWeight());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
}

void ModelDlg_KNN::changeLayout()
{
    const bool p = m_distance->usesPValue();
    m_pLabel->setVisible(p);
    m_pSpin->setVisible(p);
}

void ModelDlg_KNN::selfDoWhenMatChanged()
{
    if (m_currentPanel != TrainingPanel)
        return;
    // K can reach one less than the smallest calibration part of a segment.
    const int smallest = getMinSamplesInSegment();
    // With a smallest part of 10 samples the range becomes 1 to 9, and a K of 15 drops to 9. A
    // part of 1 sample still gives 1 to 1, while zero or a negative result leaves the range alone.
    if (smallest > 0)
        m_maxK->setRange(1, std::max(1, smallest - 1));
}

int ModelDlg_KNN::getMaxK() const
{
    return m_maxK->value();
}

// The code is the item data set in the constructor: -1 for none, 0 for the reciprocal.
int ModelDlg_KNN::getDistanceWeight() const
{
    return m_distanceWeight->currentData().toInt();
}

int ModelDlg_KNN::getSampleWeight() const
{
    return m_sampleWeight->currentData().toInt();
}

int ModelDlg_KNN::getDistanceType() const
{
    return m_distance->code();
}

int ModelDlg_KNN::getPValue() const
{
    return m_pSpin->value();
}

// Returns a new command, or null when setParm refuses the settings, so the caller has to check the
// result.
NodeCommandModel* ModelDlg_KNN::createCommand()
{
    auto* c = new NodeCommandModelKNN();
    if (!c->setParm(arma::rowvec(), getMaxK(), getDistanceWeight(), getSampleWeight(), getDistanceType(), getPValue(),
                    getCVIndex(), getCVType(), CV_Y_Original, getSegmentCount(), getStartingSample(),
                    getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
