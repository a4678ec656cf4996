/*
 * Moves the HCA parameters between the command and the panel's controls. An edit handled by
 * slot_ValueChanged writes all controls to the command in one call, then readParaFromNode shows
 * what the command now holds. The linkage governs the distance: after each read and each change of
 * linkage the distance combo is set and locked, or unlocked.
 */
#include "params/ModelHCAPropertyDlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelHCA.h"
#include "params/ModelParaChoices.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
constexpr int kWardLinkage = 4;
// Both constants are item codes, not rows: the distance is looked up with findData, so the order
// of the distance list does not matter.
constexpr int kSquaredEuclidean = 1;
} // namespace

ModelHCAPropertyDlg::ModelHCAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    // The controls must exist before they are read into, and before setLabelAndWidgetLists copies
    // their pointers.
    createWidget();
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelHCAPropertyDlg::createWidget()
{
    linkageCombo = new QComboBox(this);
    ModelParaChoices::fill(linkageCombo, {{tr("Single Linkage"), 0},
                                          {tr("Complete Linkage"), 1},
                                          {tr("Average Linkage"), 2},
                                          {tr("Median Linkage"), 3},
                                          {tr("Ward Linkage"), kWardLinkage}});
    distanceCombo = new QComboBox(this);
    ModelParaChoices::fillDistance(distanceCombo);
    distanceParmSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(distanceParmSpinBox,
                               NodeCommandModelHCA::table().field(QStringLiteral("DistanceParameter")));
    centerCombo = new QComboBox(this);
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox(this);
    ModelParaChoices::fillScale(scaleCombo);
    // Connected after the combo is filled, so the index change that adding the first item can
    // cause does not run the slot.
    connect(linkageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelHCAPropertyDlg::doWhenClusteringMethodChanged);
}

bool ModelHCAPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelHCA*>(node());
    if (!command)
        return false;
    // The blocks last until the function returns. Without them an early setter could start a write
    // while later controls still show old values.
    const QSignalBlocker b1(distanceParmSpinBox), b2(centerCombo), b3(scaleCombo), b4(distanceCombo),
        b5(linkageCombo);
    ModelParaChoices::show(distanceParmSpinBox, command->getDistanceTypeParm());
    ModelParaChoices::selectCode(centerCombo, command->getCenterMethod());
    ModelParaChoices::selectCode(scaleCombo, command->getScaleMethod());
    ModelParaChoices::selectCode(distanceCombo, command->getDistanceType());
    ModelParaChoices::selectCode(linkageCombo, command->getLinkage());
    // The blocked linkage combo does not emit, so the lock is applied by hand. It comes last
    // because it may override the distance just shown: with linkage 4 the combo ends on code 1
    // whatever distance the command holds, and the command itself changes only with the next
    // write.
    doWhenClusteringMethodChanged();
    return true;
}

void ModelHCAPropertyDlg::setLabelAndWidgetLists()
{
    labelList << tr("Linkage Methods") << tr("Distance Measure") << tr("P Value") << tr("Centering Methods")
              << tr("Scaling Methods");
    widgetList << linkageCombo << distanceCombo << distanceParmSpinBox << centerCombo << scaleCombo;
}

void ModelHCAPropertyDlg::doWhenClusteringMethodChanged()
{
    if (ModelParaChoices::code(linkageCombo) != kWardLinkage) {
        // Leaving Ward only unlocks the combo; the squared Euclidean choice stays until the user
        // picks another.
        distanceCombo->setEnabled(true);
        return;
    }
    const int at = distanceCombo->findData(kSquaredEuclidean);
    // findData answers -1 when the list lacks the code; the combo then keeps its choice and its
    // enabled state.
    if (at < 0)
        return;
    // The linkage's own write carries the distance.
    const QSignalBlocker blocker(distanceCombo);
    distanceCombo->setCurrentIndex(at);
    distanceCombo->setEnabled(false);
}

void ModelHCAPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelHCA*>(node());
    if (!command)
        return;
    // The X weights have no control here, so the command's own are handed back unchanged.
    command->setParm(command->getXWeights(), ModelParaChoices::code(distanceCombo), distanceParmSpinBox->value(),
                     ModelParaChoices::code(linkageCombo),
                     CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                     CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    readParaFromNode();
}
