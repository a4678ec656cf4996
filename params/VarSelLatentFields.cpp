/*
 * Builds the widgets of a latent-variable model, loads them and connects them, leaving their
 * arrangement to the deriving panel. buildLatentFields comes first, because the other members use
 * its widgets unchecked. The panel then puts them in a grid, and panelOf makes that grid's widget
 * their parent. Loading before connecting keeps the loaded values from calling write.
 */
#include "params/VarSelLatentFields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "params/ModelParaChoices.h"
#include "params/VarSelParaFields.h"

VarSelLatentFields::~VarSelLatentFields()
{
    // The algorithm selector is not handed to a grid here, so no parent deletes it or its label.
    delete algorithmLabel;
    delete algorithmComboBox;
}

void VarSelLatentFields::buildLatentFields(bool plsAlgorithms)
{
    algorithmLabel = new QLabel(QObject::tr("Algorithms Selection"));
    maxPCLabel = new QLabel(QObject::tr("Maximum Number of PCs"));
    centerLabel = new QLabel(QObject::tr("Centering Methods"));
    scaleLabel = new QLabel(QObject::tr("Scaling Methods"));
    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, plsAlgorithms);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);
    // No range is set here: the deriving panel knows the bound, such as one that follows a window
    // size.
    maxPCSpinBox = new QSpinBox;
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
}

void VarSelLatentFields::loadLatentValues(int maxPC, int algorithm, int center, int scale)
{
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
}

void VarSelLatentFields::addCenterScaleRow(QGridLayout* grid, int row) const
{
    grid->addWidget(centerLabel, row, 0);
    grid->addWidget(centerComboBox, row, 1);
    grid->addWidget(scaleLabel, row, 2);
    grid->addWidget(scaleComboBox, row, 3);
}

void VarSelLatentFields::connectLatent(QObject* context, const std::function<void()>& write) const
{
    connectEach(context, {algorithmComboBox, centerComboBox, scaleComboBox}, {maxPCSpinBox}, write);
}

// Qt stores a copy of write in each connection, so the caller's function need not outlive the
// call. The new index or value is dropped, so write must read the widgets itself. The connections
// end when context is destroyed.
void VarSelLatentFields::connectEach(QObject* context, std::initializer_list<QComboBox*> combos,
                                     std::initializer_list<QSpinBox*> spins, const std::function<void()>& write)
{
    for (QComboBox* c : combos)
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    for (QSpinBox* s : spins)
        QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

void VarSelLatentFields::connectEach(QObject* context, QDoubleSpinBox* box, const std::function<void()>& write)
{
    QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), context, write);
}

QWidget* VarSelLatentFields::panelOf(QGridLayout* grid)
{
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget;
    // Installing the layout makes panel the parent of the widgets already in the grid.
    panel->setLayout(grid);
    return panel;
}

int VarSelLatentFields::code(const QComboBox* box)
{
    return ModelParaChoices::code(box);
}
