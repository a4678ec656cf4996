/*
 * Moves the K-means parameters between the command and twelve controls. The constructor builds the
 * controls with limits taken from the command's parameter table, then loads the command's values
 * into them. On an edit slot_ValueChanged writes the whole set in one call and reads it back, so
 * the panel ends up showing the command's state rather than what was typed.
 */
#include "params/ModelKMeansPropertyDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelKMeans.h"
#include "params/ModelParaChoices.h"
#include "params/PreciseDoubleSpinBox.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelKMeansPropertyDlg::ModelKMeansPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    createWidget();
    // The answer is not needed: for a null node or one of another type the panel is still laid
    // out, with the controls as createWidget left them.
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelKMeansPropertyDlg::createWidget()
{
    // The limits come from the command's own table, so a changed limit there reaches the spin
    // boxes without an edit here.
    const ParmTable& table = NodeCommandModelKMeans::table();
    centerCombo = new QComboBox(this);
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox(this);
    ModelParaChoices::fillScale(scaleCombo);
    distanceCombo = new QComboBox(this);
    ModelParaChoices::fillDistance(distanceCombo);
    distanceParmSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(distanceParmSpinBox, table.field(QStringLiteral("DistanceParameter")));
    kClassSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(kClassSpinBox, table.field(QStringLiteral("Classes")));
    maxIterSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(maxIterSpinBox, table.field(QStringLiteral("MaxIterations")));
    runningTimesSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(runningTimesSpinBox, table.field(QStringLiteral("RunningTimes")));
    // Kept through a QDoubleSpinBox pointer; code that needs the subclass has to create it here.
    overClusteringSpinBox = new PreciseDoubleSpinBox(this);
    ModelParaChoices::setRange(overClusteringSpinBox, table.field(QStringLiteral("OverClustering")));
    // The command keeps a fraction; the panel shows percent to two decimals.
    percentageSpinBox = new QDoubleSpinBox(this);
    // QDoubleSpinBox rounds to its decimals, so a value set to 33.333 is held as 33.33.
    percentageSpinBox->setDecimals(2);
    percentageSpinBox->setSuffix(QStringLiteral("%"));
    // Table limits of 0.05 and 1, for example, give a range of 5% to 100%. When the table has no
    // such field the box keeps Qt's default range, 0 to 99.99.
    if (const ParmField* f = table.field(QStringLiteral("Percentage")))
        percentageSpinBox->setRange(f->min * 100.0, f->max * 100.0);
    allowEmptyClustersCombo = new QComboBox(this);
    ModelParaChoices::fillTrueFalse(allowEmptyClustersCombo);
    refinedStartCombo = new QComboBox(this);
    ModelParaChoices::fillTrueFalse(refinedStartCombo);
    initialCentroidGuessCombo = new QComboBox(this);
    ModelParaChoices::fillTrueFalse(initialCentroidGuessCombo);
}

bool ModelKMeansPropertyDlg::readParaFromNode()
{
    // qobject_cast gives null both for a null node and for one of another class, so this one test
    // covers both.
    const auto* command = qobject_cast<const NodeCommandModelKMeans*>(node());
    if (!command)
        return false;
    // All twelve controls stay silent until the function returns. Otherwise a signal from the
    // first setter could lead to slot_ValueChanged while the other controls still hold old values,
    // and those would overwrite the command's. A control added to the panel needs a blocker here
    // too.
    const QSignalBlocker b1(centerCombo), b2(scaleCombo), b3(distanceCombo), b4(allowEmptyClustersCombo),
        b5(refinedStartCombo), b6(initialCentroidGuessCombo), b7(kClassSpinBox), b8(maxIterSpinBox),
        b9(runningTimesSpinBox), b10(overClusteringSpinBox), b11(percentageSpinBox), b12(distanceParmSpinBox);
    ModelParaChoices::selectCode(centerCombo, command->getCenterMethod());
    ModelParaChoices::selectCode(scaleCombo, command->getScaleMethod());
    ModelParaChoices::selectCode(distanceCombo, command->getDistanceType());
    ModelParaChoices::selectBool(allowEmptyClustersCombo, command->getAllowEmptyClusters());
    ModelParaChoices::selectBool(refinedStartCombo, command->getRefinedStart());
    ModelParaChoices::selectBool(initialCentroidGuessCombo, command->getInitialCentroidGuess());
    ModelParaChoices::show(kClassSpinBox, command->getKclass());
    ModelParaChoices::show(maxIterSpinBox, command->getMaxIter());
    ModelParaChoices::show(runningTimesSpinBox, command->getSamplings());
    ModelParaChoices::show(overClusteringSpinBox, command->getOverclustering());
    ModelParaChoices::show(percentageSpinBox, command->getPercentage());
    ModelParaChoices::show(distanceParmSpinBox, command->getDistanceTypeParm());
    return true;
}

void ModelKMeansPropertyDlg::setLabelAndWidgetLists()
{
    // Labels and controls are matched by position, so both lists must keep the same order and
    // length, twelve each. "Distance Type" stands beside the spin box of the distance's parameter,
    // and "Initial Values Optimization" beside the refined-start combo.
    labelList << tr("Centering Methods") << tr("Scaling Methods") << tr("Distance Measure") << tr("Distance Type")
              << tr("K Class") << tr("Maximum Number of Iteration") << tr("Over Clustering.") << tr("Percentage")
              << tr("Running Times") << tr("Allow Empty Clusters") << tr("Initial Values Optimization")
              << tr("Initial Centroid Guess");
    widgetList << centerCombo << scaleCombo << distanceCombo << distanceParmSpinBox << kClassSpinBox << maxIterSpinBox
               << overClusteringSpinBox << percentageSpinBox << runningTimesSpinBox << allowEmptyClustersCombo
               << refinedStartCombo << initialCentroidGuessCombo;
}

// Writes every parameter at once, whichever control changed. The arguments go by position and
// several are plain ints, such as the class count and the iteration limit, so a swapped pair would
// still compile.
void ModelKMeansPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelKMeans*>(node());
    if (!command)
        return;
    // The initial centroids and assignments are not the panel's: they stay the command's.
    command->setParm(command->getXWeights(), kClassSpinBox->value(), maxIterSpinBox->value(),
                     overClusteringSpinBox->value(), ModelParaChoices::flag(initialCentroidGuessCombo),
                     command->getInitialCentroids(), ModelParaChoices::flag(allowEmptyClustersCombo),
                     ModelParaChoices::flag(refinedStartCombo), runningTimesSpinBox->value(),
                     percentageSpinBox->value(), command->getInitialAssignments(),
                     ModelParaChoices::code(distanceCombo), distanceParmSpinBox->value(),
                     CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                     CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    // Shows the values as the command holds them after the write. The read blocks the controls'
    // signals, so it does not start another write.
    readParaFromNode();
}
