/*
 * Edits a variable-selection command in a generic pane with two boxes. The parameter box holds the
 * panel that CommonOPAboutBatch makes for the command or, if it makes none, a form generated from
 * the command's parameter table; the selection box holds the threshold, the maximum count and the
 * forced lists. Edits in the generated form go straight to the command and fall back to its value
 * when refused, while applyFixed writes the selection values and re-selects from an existing
 * result. saveOtherPara and isOtherParaChanged compare the command's parameters over time.
 */
#include "varsel/VarSelectParaWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "batch/CommonOPAboutBatch.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "params/ModelParaChoices.h"

using namespace KVB::Interfaces;

namespace {

// The text shown for a parameter key of the methods' tables.
QString parameterLabel(const QString& key)
{
    // Built on the first call. QT_TRANSLATE_NOOP only marks the texts for extraction; the
    // translation happens at the lookup below, under the same context name, so it follows the
    // language in use at that moment.
    static const QHash<QString, const char*> labels = {
        {QStringLiteral("Algorithm"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Algorithm")},
        {QStringLiteral("MaxPC"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Maximum Latent Variables")},
        {QStringLiteral("Center"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Centering")},
        {QStringLiteral("Scale"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Scaling")},
        {QStringLiteral("CVType"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Cross Validation")},
        {QStringLiteral("CVYOrder"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Y Order")},
        {QStringLiteral("Fold"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Segments")},
        {QStringLiteral("StartIndex"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Start Sample")},
        {QStringLiteral("NoiseCount"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Noise Variables")},
        {QStringLiteral("Samplings"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Samplings")},
        {QStringLiteral("Ratio"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Ratio")},
        {QStringLiteral("RandSampling"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Random Sampling")},
        {QStringLiteral("SvmType"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "SVM Type")},
        {QStringLiteral("KernelType"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Kernel Type")},
        {QStringLiteral("Degree"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Degree")},
        {QStringLiteral("Gamma"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Gamma")},
        {QStringLiteral("C"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "C")},
        {QStringLiteral("Nu"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Nu")},
        {QStringLiteral("P"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "P")},
        {QStringLiteral("VariablesPerRun"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Variables per Run")},
        {QStringLiteral("Evaluation"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Evaluation")},
        {QStringLiteral("WindowWidth"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Window Width")},
        {QStringLiteral("Iterations"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Iterations")},
        {QStringLiteral("InitialVariables"), QT_TRANSLATE_NOOP("VarSelectParaWidget", "Initial Variables")},
    };
    const char* text = labels.value(key, nullptr);
    return text ? QCoreApplication::translate("VarSelectParaWidget", text) : key;
}

// Converting a double outside the int range is undefined in C++, so limits such as infinity are
// cut to the ends of the range first: 1e12 gives 2147483647. Values inside lose their fraction,
// 2.9 giving 2.
int clampToInt(double v)
{
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace

VarSelectParaWidget::VarSelectParaWidget(NodeBase* command, NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : VarSelectBaseWidget(holder, data, parent), m_command(command)
{
    auto* layout = new QVBoxLayout(this);
    auto* parameters = new QGroupBox(tr("Parameters"), this);
    parameters->setObjectName(QStringLiteral("parameterBox"));
    layout->addWidget(parameters);
    auto* boxLayout = new QVBoxLayout(parameters);
    m_panels = new CommonOPAboutBatch(this);
    if (QWidget* panel = m_panels->createParaWidget(command)) {
        boxLayout->addWidget(panel);
        // The method's dialog carries the threshold, maximum and forced
        // lists too; this pane shows them once, in its own "Selection" box,
        // which the step applies without a new run.
        for (const char* name : {"forceIncludeEdit", "forceExcludeEdit", "thresholdSpinBox", "maxVarNumSpinBox"})
            if (auto* field = panel->findChild<QWidget*>(QLatin1String(name))) {
                field->hide();
                for (QLabel* l : panel->findChildren<QLabel*>())
                    if (l->buddy() == field)
                        l->hide();
            }
    } else {
        buildParameterForm(parameters);
    }

    auto* selection = new QGroupBox(tr("Selection"), this);
    selection->setObjectName(QStringLiteral("selectionBox"));
    layout->addWidget(selection);
    auto* form = new QFormLayout(selection);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_threshold = new QDoubleSpinBox(selection);
    m_threshold->setObjectName(QStringLiteral("thresholdSpin"));
    // Decimals come before the value, because the spin box rounds to its current precision, two
    // places by default: 0.0125 would otherwise be kept as 0.01.
    m_threshold->setDecimals(4);
    m_threshold->setRange(-1e10, 1e10);
    m_maxCount = new QSpinBox(selection);
    m_maxCount->setObjectName(QStringLiteral("maxVariablesSpin"));
    m_maxCount->setRange(0, data ? std::max(0, data->getMatCol()) : 1000000);
    // Qt shows this text in place of the number when the box stands at its minimum, here 0.
    m_maxCount->setSpecialValueText(tr("No Limit"));
    const auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), this);
    m_forcedIn = new QLineEdit(selection);
    m_forcedIn->setObjectName(QStringLiteral("forcedInEdit"));
    m_forcedIn->setValidator(validator);
    m_forcedIn->setPlaceholderText(tr("e.g. 1,5,20"));
    m_forcedOut = new QLineEdit(selection);
    m_forcedOut->setObjectName(QStringLiteral("forcedOutEdit"));
    m_forcedOut->setValidator(validator);
    auto* thresholdLabel = new QLabel(tr("Threshold"), selection);
    form->addRow(thresholdLabel, m_threshold);
    form->addRow(tr("Maximum Variables"), m_maxCount);
    form->addRow(tr("Forced In"), m_forcedIn);
    form->addRow(tr("Forced Out"), m_forcedOut);
    layout->addStretch(1);

    // A method that selects by itself has no threshold.
    if (NodeCommandVarSel* cmd = this->command())
        if (cmd->rule() == VarSelRule::Direct) {
            thresholdLabel->setVisible(false);
            m_threshold->setVisible(false);
        }
    showFixed();
    // editingFinished comes when the user commits a value, not on each keystroke and not on
    // setValue or setText. So showFixed can refill the widgets inside applyFixed without starting
    // it again.
    connect(m_threshold, &QDoubleSpinBox::editingFinished, this, &VarSelectParaWidget::applyFixed);
    connect(m_maxCount, &QSpinBox::editingFinished, this, &VarSelectParaWidget::applyFixed);
    connect(m_forcedIn, &QLineEdit::editingFinished, this, &VarSelectParaWidget::applyFixed);
    connect(m_forcedOut, &QLineEdit::editingFinished, this, &VarSelectParaWidget::applyFixed);
}

VarSelectParaWidget::~VarSelectParaWidget() = default;

// The cast gives null when the node is missing or of another type. The callers test for that, and
// the editors' handlers ask again on each edit instead of holding the pointer.
NodeCommandVarSel* VarSelectParaWidget::command() const
{
    return qobject_cast<NodeCommandVarSel*>(m_command.data());
}

void VarSelectParaWidget::buildParameterForm(QWidget* box)
{
    NodeCommandVarSel* cmd = command();
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    static_cast<QVBoxLayout*>(box->layout())->addLayout(form);
    if (!cmd || !cmd->parmTable() || cmd->parmTable()->fields().isEmpty()) {
        auto* none = new QLabel(tr("This method has no parameters to set."), box);
        none->setObjectName(QStringLiteral("noParameters"));
        form->addRow(none);
        return;
    }
    for (const ParmField& field : cmd->parmTable()->fields()) {
        const QString key = field.key;
        const double value = cmd->parm(key);
        QWidget* editor = nullptr;
        // These four are codes with named choices, so they are picked out by key before the
        // field's kind is looked at.
        if (key == QLatin1String("CVType") || key == QLatin1String("CVYOrder") || key == QLatin1String("Center")
            || key == QLatin1String("Scale")) {
            auto* combo = new QComboBox(box);
            if (key == QLatin1String("CVType"))
                ModelParaChoices::fillCVType(combo);
            else if (key == QLatin1String("CVYOrder"))
                ModelParaChoices::fillYOrder(combo);
            else if (key == QLatin1String("Center"))
                ModelParaChoices::fillCenter(combo);
            else
                ModelParaChoices::fillScale(combo);
            // Only the codes the method accepts.
            for (int i = combo->count() - 1; i >= 0; --i)
                if (!field.accepts(combo->itemData(i).toDouble()))
                    combo->removeItem(i);
            // Selected before the signal is connected, so that showing the stored code does not
            // write it back. The loop above runs from the last entry so that a removal does not
            // shift the ones still to be checked.
            ModelParaChoices::selectCode(combo, int(value));
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, key, combo] {
                if (NodeCommandVarSel* c = command())
                    c->setParm(key, ModelParaChoices::code(combo));
                // Runs after accepted and refused choices alike: the box shows what the command
                // now holds, so a refused code jumps back.
                ModelParaChoices::selectCode(combo, int(command() ? command()->parm(key) : 0));
            });
            editor = combo;
        } else if (field.kind == ParmField::Bool) {
            auto* check = new QCheckBox(box);
            check->setChecked(value != 0);
            connect(check, &QCheckBox::toggled, this, [this, key, check](bool on) {
                if (NodeCommandVarSel* c = command())
                    if (!c->setParm(key, on ? 1 : 0))
                        check->setChecked(c->parm(key) != 0);
            });
            editor = check;
        } else if (field.kind == ParmField::Int) {
            auto* spin = new QSpinBox(box);
            // Range before value, since a new spin box spans 0 to 99 and would cut a stored 200 to
            // 99.
            spin->setRange(clampToInt(field.min), clampToInt(field.max));
            spin->setValue(clampToInt(value));
            connect(spin, &QSpinBox::editingFinished, this, [this, key, spin] {
                if (NodeCommandVarSel* c = command())
                    if (!c->setParm(key, spin->value()))
                        spin->setValue(clampToInt(c->parm(key)));
            });
            editor = spin;
        } else if (field.kind == ParmField::Double) {
            auto* spin = new QDoubleSpinBox(box);
            spin->setDecimals(4);
            spin->setRange(std::isfinite(field.min) ? field.min : -1e10, std::isfinite(field.max) ? field.max : 1e10);
            spin->setValue(value);
            connect(spin, &QDoubleSpinBox::editingFinished, this, [this, key, spin] {
                if (NodeCommandVarSel* c = command())
                    if (!c->setParm(key, spin->value()))
                        spin->setValue(c->parm(key));
            });
            editor = spin;
        }
        if (editor) {
            editor->setObjectName(QStringLiteral("parm_") + key);
            form->addRow(parameterLabel(key), editor);
        }
    }
}

// Refills from the command and not from the typed text, so the lists come back in tidy form: once
// the command holds 0, 4 and 19, a typed "1, 5,,20" reads "1,5,20".
void VarSelectParaWidget::showFixed()
{
    NodeCommandVarSel* cmd = command();
    if (!cmd)
        return;
    m_threshold->setValue(cmd->getThredShold());
    m_maxCount->setValue(cmd->getMaxVarNum());
    m_forcedIn->setText(variableListText(cmd->getForcedIn()));
    m_forcedOut->setText(variableListText(cmd->getForcedOut()));
}

void VarSelectParaWidget::applyFixed()
{
    NodeCommandVarSel* cmd = command();
    if (!cmd)
        return;
    const double threshold = m_threshold->value();
    const int maxCount = m_maxCount->value();
    const arma::Col<unsigned int> in = parseVariableList(m_forcedIn->text());
    const arma::Col<unsigned int> out = parseVariableList(m_forcedOut->text());
    // The sizes are compared first because Armadillo's element-wise == raises an error on vectors
    // of different length. The tolerance keeps rounding noise in the threshold from counting as a
    // change.
    const bool same = std::abs(threshold - cmd->getThredShold()) <= 1e-8 && maxCount == cmd->getMaxVarNum()
                      && arma::size(in) == arma::size(cmd->getForcedIn()) && arma::all(in == cmd->getForcedIn())
                      && arma::size(out) == arma::size(cmd->getForcedOut()) && arma::all(out == cmd->getForcedOut());
    if (same)
        return;
    // The command takes the values first, as the new selection has to work with them. Without a
    // stored result they wait for the next run. The signal comes last, when command and widgets
    // have been brought together.
    cmd->setParm0(threshold, maxCount, in, out);
    if (cmd->hasResult())
        cmd->reSelectVar();
    showFixed();
    emit fixedParaChanged();
}

// Raises editingFinished by hand, so each editor's own handler does the writing and the refusal
// check. The combo and check boxes of the generated form write at every change and need no push.
// The two selection boxes are left out, because their handler would re-select the variables.
void VarSelectParaWidget::writeParameterToCommand()
{
    // The fields write into the command as they are edited; what is still
    // being typed goes in now.
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        if (spin != m_maxCount)
            emit spin->editingFinished();
    for (QDoubleSpinBox* spin : findChildren<QDoubleSpinBox*>())
        if (spin != m_threshold)
            emit spin->editingFinished();
}

void VarSelectParaWidget::saveOtherPara()
{
    if (NodeCommandVarSel* cmd = command()) {
        m_snapshot = cmd->parms();
        m_hasSnapshot = true;
    }
}

// Answers true when it cannot compare: no command, no snapshot yet, or no parameter table. Asking
// has an effect, as pending edits are written to the command before the comparison. A field that
// was 10 and is now 12 differs by 2, more than 1e-8, so the answer is true.
bool VarSelectParaWidget::isOtherParaChanged()
{
    NodeCommandVarSel* cmd = command();
    if (!cmd || !m_hasSnapshot || !cmd->parmTable())
        return true;
    // What is still being typed counts.
    writeParameterToCommand();
    const VarSelParms now = cmd->parms();
    for (const ParmField& field : cmd->parmTable()->fields()) {
        if (!field.get)
            continue;
        if (std::abs(field.get(&now) - field.get(&m_snapshot)) > 1e-8)
            return true;
    }
    return false;
}

// Turns numbers counted from one into zero-based indices, keeping order and duplicates: "3,
// 1,,0,3" gives 2, 0, 2. Items that are empty, below 1 or not a single number, such as "1 2", are
// dropped without a message, and an empty text gives an empty vector.
arma::Col<unsigned int> VarSelectParaWidget::parseVariableList(const QString& text)
{
    std::vector<unsigned int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Read as long long so that a number beyond the unsigned int range is seen as too large. A
        // 0 has to be rejected because subtracting 1 would wrap to the largest index.
        const long long n = part.trimmed().toLongLong(&ok);
        if (ok && n >= 1 && n <= std::numeric_limits<unsigned int>::max())
            out.push_back(static_cast<unsigned int>(n - 1));
    }
    return arma::Col<unsigned int>(out);
}

QString VarSelectParaWidget::variableListText(const arma::Col<unsigned int>& indices)
{
    // Each index is widened before 1 is added, so the largest 32-bit value gives 4294967296 and
    // not 0.
    QStringList parts;
    for (unsigned int i : indices)
        parts << QString::number(qulonglong(i) + 1);
    return parts.join(QLatin1Char(','));
}
