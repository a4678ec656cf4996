/*
 * Builds the parameter form that the latent-model panels share and fills it with values handed in
 * by the caller. The controls are laid out in a group box that a host can embed apart from the
 * dialog, which is why ownership is settled by hand in the destructor. The constructor neither
 * reads the node nor connects the controls: showValues and wireFields do the showing and
 * connecting when called.
 */
#include "params/ModelLatentPanelBase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModel.h"

using KVB::Interfaces::NodeCommandModel;

ModelLatentPanelBase::ModelLatentPanelBase(QObject* node, std::initializer_list<ModelParaChoices::Item> algorithms)
    : QDialog(nullptr, Qt::WindowFlags())
    , m_node(node)
{
    // Every latent-variable command declares the same counts.
    const auto& table = NodeCommandModel::table();
    // The controls are created without a parent; those placed in the grid get the group box as
    // parent once the layout is set on it.
    foldSpinBox = new QSpinBox;
    ModelParaChoices::setRange(foldSpinBox, table.field(QStringLiteral("fold")));
    maxPCSpinBox = new QSpinBox;
    ModelParaChoices::setRange(maxPCSpinBox, table.field(QStringLiteral("maxPC")));
    startSpinBox = new QSpinBox;
    ModelParaChoices::setRange(startSpinBox, table.field(QStringLiteral("start")));

    algorithmCombo = new QComboBox;
    ModelParaChoices::fill(algorithmCombo, algorithms);
    centerCombo = new QComboBox;
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox;
    ModelParaChoices::fillScale(scaleCombo);
    cvTypeCombo = new QComboBox;
    ModelParaChoices::fillCVType(cvTypeCombo);
    yOrderCombo = new QComboBox;
    ModelParaChoices::fillYOrder(yOrderCombo);

    // The algorithm and y-order combos get no cell here, and the right half of rows 0 and 2 stays
    // empty.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("K-fold")), 0, 0);
    grid->addWidget(foldSpinBox, 0, 1);
    grid->addWidget(new QLabel(tr("Maximum Number of PCs")), 1, 0);
    grid->addWidget(maxPCSpinBox, 1, 1);
    grid->addWidget(new QLabel(tr("Starting Sample")), 1, 2);
    grid->addWidget(startSpinBox, 1, 3);
    grid->addWidget(new QLabel(tr("Cross-validation Methods")), 2, 0);
    grid->addWidget(cvTypeCombo, 2, 1);
    grid->addWidget(new QLabel(tr("Centering Methods")), 3, 0);
    grid->addWidget(centerCombo, 3, 1);
    grid->addWidget(new QLabel(tr("Scaling Methods")), 3, 2);
    grid->addWidget(scaleCombo, 3, 3);
    // Only the two control columns stretch, and equally: 200 spare pixels give each 100, while the
    // label columns keep their width.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    paraGroupBox = new QGroupBox(tr("Parameters Setting."));
    // Setting the layout makes the group box the parent of every label and control in the grid, so
    // deleting the box deletes them too.
    paraGroupBox->setLayout(grid);
}

ModelLatentPanelBase::~ModelLatentPanelBase()
{
    delete paraGroupBox;   // null when its host has deleted it already
    // These two are not in the grid built above, so deleting the group box does not by itself
    // cover them.
    delete algorithmCombo;
    delete yOrderCombo;
}

// All eight arguments are ints, so a swapped pair compiles; the order differs from that of the
// setters below.
void ModelLatentPanelBase::showValues(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                      int center, int scale)
{
    // Once wireFields has run, each setter could otherwise call setValueToNode and store a mixture
    // of new and old values.
    const QSignalBlocker b1(foldSpinBox), b2(maxPCSpinBox), b3(startSpinBox), b4(algorithmCombo), b5(centerCombo),
        b6(scaleCombo), b7(cvTypeCombo), b8(yOrderCombo);
    ModelParaChoices::show(foldSpinBox, fold);
    ModelParaChoices::show(maxPCSpinBox, maxPC);
    ModelParaChoices::show(startSpinBox, start);
    ModelParaChoices::selectCode(algorithmCombo, algorithm);
    ModelParaChoices::selectCode(centerCombo, center);
    ModelParaChoices::selectCode(scaleCombo, scale);
    ModelParaChoices::selectCode(cvTypeCombo, cvType);
    ModelParaChoices::selectCode(yOrderCombo, yOrder);
}

// Connects the five combos and three spin boxes to the same slot, so any edit stores through
// setValueToNode. Call it once for a panel: the connections are not unique, and a second call
// would make each edit run the slot twice.
void ModelLatentPanelBase::wireFields()
{
    for (QComboBox* c : {algorithmCombo, cvTypeCombo, yOrderCombo, centerCombo, scaleCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModelLatentPanelBase::setValueToNode);
    for (QSpinBox* s : {foldSpinBox, maxPCSpinBox, startSpinBox})
        connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelLatentPanelBase::setValueToNode);
}
