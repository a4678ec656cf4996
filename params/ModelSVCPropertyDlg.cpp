/*
 * Shows an SVC command in six fields and writes them back as one parameter set. The constructor
 * builds the fields, fills them from the command and only then connects them, so opening the panel
 * changes nothing. Later, a change in one field runs slot_ValueChanged, which merges the fields
 * into the command's current settings, calls setParm once and reads the command back. The command
 * therefore stays the source of the values, and the widgets are only a view of it.
 */
#include "params/ModelSVCPropertyDlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelSVC.h"
#include "params/ModelParaChoices.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelSVCPropertyDlg::ModelSVCPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    // The order matters: reading needs the widgets, the lists need their pointers, and
    // createGridLayout connects what the lists hold.
    createWidget();
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelSVCPropertyDlg::createWidget()
{
    svmTypeCombo = new QComboBox(this);
    // The codes are libsvm's own svm_type and kernel_type numbers, so they go into svm_parameter
    // without translation.
    ModelParaChoices::fill(svmTypeCombo, {{tr("C-SVC"), 0}, {tr("nu_SVC"), 1}});
    kernelCombo = new QComboBox(this);
    ModelParaChoices::fill(kernelCombo,
                           {{tr("Linear"), 0}, {tr("Polynomial"), 1}, {tr("Radial Basis Function"), 2}, {tr("Sigmoid"), 3}});
    cvTypeCombo = new QComboBox(this);
    ModelParaChoices::fillCVType(cvTypeCombo);
    centerCombo = new QComboBox(this);
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox(this);
    ModelParaChoices::fillScale(scaleCombo);
    foldSpinBox = new QSpinBox(this);
    // The range is set before a value is shown, because a spin box clamps to its range; with Qt's
    // default maximum of 99, a fold of 150 would be shown as 99.
    ModelParaChoices::setRange(foldSpinBox, NodeCommandModelSVC::table().field(QStringLiteral("fold")));
}

bool ModelSVCPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelSVC*>(node());
    if (!command)
        return false;
    // The blockers last until the function returns. Without them, the first field to change would
    // trigger a write while the later fields still held old values.
    const QSignalBlocker b1(foldSpinBox), b2(cvTypeCombo), b3(centerCombo), b4(scaleCombo), b5(kernelCombo),
        b6(svmTypeCombo);
    ModelParaChoices::show(foldSpinBox, command->getFold());
    ModelParaChoices::selectCode(cvTypeCombo, command->getCVType());
    ModelParaChoices::selectCode(centerCombo, command->getCenterMethod());
    ModelParaChoices::selectCode(scaleCombo, command->getScaleMethod());
    const svm_parameter svm = command->getSvmParameter();
    ModelParaChoices::selectCode(kernelCombo, svm.kernel_type);
    ModelParaChoices::selectCode(svmTypeCombo, svm.svm_type);
    return true;
}

void ModelSVCPropertyDlg::setLabelAndWidgetLists()
{
    labelList << tr("SVM Type") << tr("Kernel Function") << tr("Cross-validation Methods") << tr("Centering Methods")
              << tr("Scaling Methods") << tr("K-fold");
    // Labels and widgets are matched by position, so both lists must change together; the six
    // entries give three rows.
    widgetList << svmTypeCombo << kernelCombo << cvTypeCombo << centerCombo << scaleCombo << foldSpinBox;
}

void ModelSVCPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelSVC*>(node());
    if (!command)
        return;
    // Starting from the command's current struct keeps the libsvm settings that have no field
    // here; only the two members below are replaced.
    svm_parameter svm = command->getSvmParameter();
    svm.svm_type = ModelParaChoices::code(svmTypeCombo);
    svm.kernel_type = ModelParaChoices::code(kernelCombo);
    // What the panel does not show (y order, starting sample, lists) stays the command's own.
    command->setParm(svm, CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(command->getCVYOrder()),
                     foldSpinBox->value(), command->getStartIndex(), command->getCVIndex(), command->getXWeights(),
                     CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                     CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    // Reading back shows what the command actually holds after setParm, and the blocked signals
    // keep this from starting another write.
    readParaFromNode();
}
