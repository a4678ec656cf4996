/*
 * Builds the parameter page for hierarchical clustering on top of the base dialog and packs the
 * choices into a command. The stored defaults are loaded first, then two slots bring the page into
 * line, and only then are the combos connected. From there a new linkage can fix the distance, a
 * new distance shows or hides the P value, and createCommand reads the controls as they stand.
 */
#include "modeling/ModelDlg_HCA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "modeling/DistanceMeasureCombo.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_HCA::ModelDlg_HCA(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    hideParameterGroup();
    m_needYVariable = false;
    removeTabOf(cvPage());
    removeTabOf(validationPage());
    removeTabOf(predictionPage());

    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    m_linkage = new QComboBox;
    // Each item carries its index as data, and getLinkageMethod returns that number, so the order
    // is part of the meaning: Ward Linkage has to stay fifth to match WardLinkage, 4.
    const QString linkages[] = {tr("Single Linkage"), tr("Complete Linkage"), tr("Average Linkage"),
                                tr("Median Linkage"), tr("Ward Linkage")};
    for (int i = 0; i < 5; ++i)
        m_linkage->addItem(QIcon(), linkages[i], i);
    m_distance = new DistanceMeasureCombo;
    m_pLabel = new QLabel(tr("P Value"));
    m_pSpin = new QSpinBox;
    m_pSpin->setRange(-100, 100);
    grid->addWidget(new QLabel(tr("Clustering Methods")), 0, 0);
    grid->addWidget(m_linkage, 0, 1);
    grid->addWidget(new QLabel(tr("Distance Measure")), 1, 0);
    grid->addWidget(m_distance, 1, 1);
    grid->addWidget(m_pLabel, 2, 0);
    grid->addWidget(m_pSpin, 2, 1);
    grid->setColumnStretch(1, 1);
    tabWidget()->insertTab(1, page, QIcon(), tr("HCA Parameters Setting."));
    tabWidget()->setCurrentIndex(0);
    setWindowTitle(tr("HCA Method for Exploratory Analysis"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_HCA.png")));

    setParaDefaultValue();
    // The linkage comes first, because Ward can change the distance, and the distance decides
    // whether the P value shows.
    doWhenClusteringMethodChanged();
    changeLayout();
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch();
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModelDlg_HCA::changeLayout);
    connect(m_linkage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelDlg_HCA::doWhenClusteringMethodChanged);
}

void ModelDlg_HCA::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandModelHCA>(QStringLiteral("NodeCommandModelHCA"));
    if (!record)
        return;
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    // findData gives -1 for a linkage the combo does not hold; the selection then stays as it was.
    const int linkage = m_linkage->findData(record->getLinkage());
    if (linkage >= 0)
        m_linkage->setCurrentIndex(linkage);
    // Under Ward the distance stays squared Euclidean whatever was stored.
    if (getLinkageMethod() != WardLinkage)
        m_distance->selectCode(record->getDistanceType());
    m_pSpin->setValue(record->getDistanceTypeParm());
}

// Leaving Ward unlocks the combo but does not bring the earlier distance back; squared Euclidean
// stays selected until another is picked.
void ModelDlg_HCA::doWhenClusteringMethodChanged()
{
    const bool ward = getLinkageMethod() == WardLinkage;
    if (ward)
        m_distance->selectCode(DistanceMeasureCombo::SquaredEuclidean);
    m_distance->setEnabled(!ward);
}

// Hiding leaves the number in place, so getPValue still returns it for a measure that does not use
// it.
void ModelDlg_HCA::changeLayout()
{
    const bool p = m_distance->usesPValue();
    m_pLabel->setVisible(p);
    m_pSpin->setVisible(p);
}

int ModelDlg_HCA::getDistanceType() const
{
    return m_distance->code();
}

int ModelDlg_HCA::getPValue() const
{
    return m_pSpin->value();
}

int ModelDlg_HCA::getLinkageMethod() const
{
    return m_linkage->currentData().toInt();
}

// The caller receives the new command and has to delete it, or gets null when setParm refuses the
// values.
NodeCommandModel* ModelDlg_HCA::createCommand()
{
    auto* c = new NodeCommandModelHCA();
    if (!c->setParm(arma::rowvec(), getDistanceType(), getPValue(), getLinkageMethod(), getCenterMethod(),
                    getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
