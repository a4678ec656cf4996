/*
 * Shows an SVR command in thirteen fields and writes them back as one parameter set. Ranges come
 * from the command's parameter table when the widgets are built, values from the command itself. A
 * change in one field leads to slot_ValueChanged, which collects the whole panel, calls setParm
 * once and then refreshes the widgets from the command. The refresh runs with the fields' signals
 * blocked, which ends the cycle after one write.
 */
#include "params/ModelSVRPropertyDlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelSVR.h"
#include "params/ModelParaChoices.h"
#include "params/PreciseDoubleSpinBox.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelSVRPropertyDlg::ModelSVRPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    // The fields are filled before createGridLayout connects them, and the lists must be complete
    // by then, because it lays out and connects only what they contain.
    createWidget();
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelSVRPropertyDlg::createWidget()
{
    const ParmTable& table = NodeCommandModelSVR::table();
    cvTypeCombo = new QComboBox(this);
    // The true argument only picks the caption with the extra space; the codes match those of the
    // other panels.
    ModelParaChoices::fillCVType(cvTypeCombo, true);
    yOrderCombo = new QComboBox(this);
    ModelParaChoices::fillYOrder(yOrderCombo);
    centerCombo = new QComboBox(this);
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox(this);
    ModelParaChoices::fillScale(scaleCombo);
    svmTypeCombo = new QComboBox(this);
    // These are libsvm's numbers for the two regression machines, which is why the list starts at
    // 3 and not at 0. A combo index stored as svm_type would mean a classification machine.
    ModelParaChoices::fill(svmTypeCombo, {{tr("Epsilon-SVR"), 3}, {tr("nu-SVR"), 4}});
    kernelCombo = new QComboBox(this);
    ModelParaChoices::fill(kernelCombo,
                           {{tr("Linear"), 0}, {tr("Polynomial"), 1}, {tr("Radial Basis Function"), 2}, {tr("Sigmoid"), 3}});

    foldSpinBox = new QSpinBox(this);
    // Fields are looked up by their declared key, and the spelling, including capitals as in
    // "Degree", has to match the table. A key that gives null leaves the box with Qt's default
    // range.
    ModelParaChoices::setRange(foldSpinBox, table.field(QStringLiteral("fold")));
    startSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(startSpinBox, table.field(QStringLiteral("start")));
    degreeSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(degreeSpinBox, table.field(QStringLiteral("Degree")));
    // The four decimal settings use the precise box because an ordinary QDoubleSpinBox rounds to
    // two decimals by default: a gamma of 0.001 would become 0 and be written back as 0 with the
    // next edit of another field.
    cSpinBox = new PreciseDoubleSpinBox(this);
    ModelParaChoices::setRange(cSpinBox, table.field(QStringLiteral("C")));
    nuSpinBox = new PreciseDoubleSpinBox(this);
    ModelParaChoices::setRange(nuSpinBox, table.field(QStringLiteral("Nu")));
    pSpinBox = new PreciseDoubleSpinBox(this);
    ModelParaChoices::setRange(pSpinBox, table.field(QStringLiteral("P")));
    gammaSpinBox = new PreciseDoubleSpinBox(this);
    ModelParaChoices::setRange(gammaSpinBox, table.field(QStringLiteral("Gamma")));
}

bool ModelSVRPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelSVR*>(node());
    if (!command)
        return false;
    // Every field set below needs a blocker here, and a new field needs one too. Otherwise,
    // setting it would start slot_ValueChanged halfway through, writing a mix of new and old
    // values to the command.
    const QSignalBlocker b1(cvTypeCombo), b2(yOrderCombo), b3(foldSpinBox), b4(startSpinBox), b5(centerCombo),
        b6(scaleCombo), b7(svmTypeCombo), b8(kernelCombo), b9(pSpinBox), b10(nuSpinBox), b11(gammaSpinBox),
        b12(degreeSpinBox), b13(cSpinBox);
    ModelParaChoices::selectCode(cvTypeCombo, command->getCVType());
    ModelParaChoices::selectCode(yOrderCombo, command->getCVYOrder());
    ModelParaChoices::show(foldSpinBox, command->getFold());
    ModelParaChoices::show(startSpinBox, command->getStartIndex());
    ModelParaChoices::selectCode(centerCombo, command->getCenterMethod());
    ModelParaChoices::selectCode(scaleCombo, command->getScaleMethod());
    // One copy of the struct serves the seven libsvm fields, so they all show the same state of
    // the command.
    const svm_parameter svm = command->getSvmParameter();
    ModelParaChoices::selectCode(svmTypeCombo, svm.svm_type);
    ModelParaChoices::selectCode(kernelCombo, svm.kernel_type);
    ModelParaChoices::show(pSpinBox, svm.p);
    ModelParaChoices::show(nuSpinBox, svm.nu);
    ModelParaChoices::show(gammaSpinBox, svm.gamma);
    ModelParaChoices::show(degreeSpinBox, svm.degree);
    ModelParaChoices::show(cSpinBox, svm.C);
    return true;
}

void ModelSVRPropertyDlg::setLabelAndWidgetLists()
{
    // The order must match widgetList entry for entry. With thirteen entries, the last one, "C
    // Value" at index 12, stands alone in row 6.
    labelList << tr("Cross-validation Methods") << tr("Dependent Variable y in Order") << tr("K-fold")
              << tr("Starting Sample") << tr("Centering Methods") << tr("Scaling Methods") << tr("SVM Type")
              << tr("Kernel Function") << tr("P Value") << tr("nu-SVM") << tr("Gamma Value")
              << tr("Degree of  Kernel Polynomial") << tr("C Value");
    widgetList << cvTypeCombo << yOrderCombo << foldSpinBox << startSpinBox << centerCombo << scaleCombo
               << svmTypeCombo << kernelCombo << pSpinBox << nuSpinBox << gammaSpinBox << degreeSpinBox << cSpinBox;
}

void ModelSVRPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelSVR*>(node());
    if (!command)
        return;
    // The edit begins with the command's own struct, so members not assigned below, such as coef0,
    // keep their values through setParm.
    svm_parameter svm = command->getSvmParameter();
    svm.svm_type = ModelParaChoices::code(svmTypeCombo);
    svm.kernel_type = ModelParaChoices::code(kernelCombo);
    // All numeric settings are taken whatever machine or kernel is chosen, so a degree entered for
    // the polynomial kernel is kept while another kernel is selected.
    svm.degree = degreeSpinBox->value();
    svm.gamma = gammaSpinBox->value();
    svm.C = cSpinBox->value();
    svm.nu = nuSpinBox->value();
    svm.p = pSpinBox->value();
    // The lists the panel does not show stay the command's own.
    command->setParm(svm, CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                     foldSpinBox->value(), startSpinBox->value(), command->getCVIndex(), command->getXWeights(),
                     command->getYWeights(), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                     CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    // If the command holds something other than what was entered, the fields now show the
    // command's value instead of the entry.
    readParaFromNode();
}
