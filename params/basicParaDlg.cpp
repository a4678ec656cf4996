/*
 * Builds the fields that the variable-selection dialogs share and moves their values between
 * widgets and a command. buildCommonGroup creates the widgets, loadCommonFrom fills them, and
 * connectCommon then makes each later change call the given write function. In that order nothing
 * is written while the fields fill. Variable lists are 0-based indices in the command and text
 * counted from 1 in the edits, with listText and parseList converting between the two.
 */
#include "params/basicParaDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "params/VarSelParaFields.h"

using KVB::Interfaces::NodeCommandVarSel;

basicParaDlg::basicParaDlg() : QDialog(nullptr, Qt::WindowFlags()) {}

basicParaDlg::~basicParaDlg()
{
    delete paraGroupBox;   // null when its host has deleted it already
}

void basicParaDlg::buildCommonGroup(QWidget* methodPanel, bool defaultsOnly)
{
    // The widgets not placed stay children of the dialog, never shown.
    forceIncludeEdit = new QLineEdit(this);
    forceExcludeEdit = new QLineEdit(this);
    thresholdSpinBox = new QDoubleSpinBox(this);
    maxVarNumSpinBox = new QSpinBox(this);
    // Set through VarSelParaFields so that the own range is recorded and a stored number outside
    // it can be shown flagged.
    VarSelParaFields::setRange(maxVarNumSpinBox, 1, 10000000);
    // Four decimals: a stored threshold such as 0.127 is shown and written
    // back as it is.
    thresholdSpinBox->setDecimals(4);
    VarSelParaFields::setRange(thresholdSpinBox, 0.0, 10000000.0);
    forceIncludeEdit->setObjectName(QStringLiteral("forceIncludeEdit"));
    forceExcludeEdit->setObjectName(QStringLiteral("forceExcludeEdit"));
    thresholdSpinBox->setObjectName(QStringLiteral("thresholdSpinBox"));
    maxVarNumSpinBox->setObjectName(QStringLiteral("maxVarNumSpinBox"));
    // Each label names its field (a host that shows these fields itself
    // finds the label to hide with it).
    auto label = [](const QString& text, QWidget* field) {
        auto* l = new QLabel(text);
        l->setBuddy(field);
        return l;
    };

    auto* grid = new QGridLayout;
    if (defaultsOnly) {
        // These three get no place in the defaults grid, but they still exist, so loading and
        // connecting need no null checks.
        forceIncludeEdit->hide();
        forceExcludeEdit->hide();
        maxVarNumSpinBox->hide();
        grid->addWidget(label(tr("Threshold"), thresholdSpinBox), 0, 0);
        grid->addWidget(thresholdSpinBox, 0, 1);
        grid->setColumnStretch(0, 0);
        grid->setColumnStretch(1, 1);
    } else {
        grid->addWidget(label(tr("Included Variables by Force"), forceIncludeEdit), 0, 0);
        grid->addWidget(forceIncludeEdit, 0, 1);
        grid->addWidget(label(tr("Excluded Variables by Force"), forceExcludeEdit), 0, 2);
        grid->addWidget(forceExcludeEdit, 0, 3);
        grid->addWidget(label(tr("Threshold"), thresholdSpinBox), 1, 0);
        grid->addWidget(thresholdSpinBox, 1, 1);
        grid->addWidget(label(tr("Maximum Number of Variables"), maxVarNumSpinBox), 1, 2);
        grid->addWidget(maxVarNumSpinBox, 1, 3);
        grid->setColumnStretch(0, 0);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 0);
        grid->setColumnStretch(3, 1);
    }
    // Created without a parent, ready for a host to place; if no host deletes it, the destructor
    // does.
    paraGroupBox = new QGroupBox(tr("Parameters Setting."));
    auto* box = new QVBoxLayout;
    if (methodPanel)
        box->addWidget(methodPanel, 0);
    box->addLayout(grid);
    // Setting the layout makes the group box the parent of the placed fields. They are deleted
    // with it, so their plain member pointers hold only as long as it lives.
    paraGroupBox->setLayout(box);

    // Allows digits and commas with a first character from 1 to 9, or an empty text. It does not
    // check each number: "1,,0" passes, and parseList drops the empty part and the 0.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("(^[1-9][0-9,]*)*")), this);
    forceIncludeEdit->setValidator(validator);
    forceExcludeEdit->setValidator(validator);
}

void basicParaDlg::loadCommonValues(double threshold, int maxVarNum, const arma::Col<unsigned int>& include,
                                    const arma::Col<unsigned int>& exclude)
{
    // Once connectCommon has run, each of these steps can call write while the later fields still
    // hold old values, so load before connecting.
    VarSelParaFields::show(thresholdSpinBox, threshold);
    VarSelParaFields::show(maxVarNumSpinBox, maxVarNum);
    forceIncludeEdit->setText(listText(include));
    forceExcludeEdit->setText(listText(exclude));
}

QString basicParaDlg::listText(const arma::Col<unsigned int>& indices)
{
    QStringList parts;
    // The sum is taken in 64 bits, so the largest unsigned index gives 4294967296 instead of
    // wrapping to 0. Indices 0 and 4 give "1,5".
    for (unsigned int i : indices)
        parts << QString::number(qulonglong(i) + 1);
    return parts.join(QLatin1Char(','));
}

arma::Col<unsigned int> basicParaDlg::parseList(const QString& text)
{
    std::vector<unsigned int> out;
    if (text.isEmpty())
        return arma::Col<unsigned int>();
    for (const QString& part : text.split(QLatin1Char(','))) {
        // A number too large for an index names no variable: left out, so
        // that it never wraps onto a real one.
        bool ok = false;
        const qulonglong n = part.toULongLong(&ok);
        // Zero is refused before the subtraction, which would otherwise wrap it to a huge index.
        // "3,,0,3" gives 2, 2, and 4294967295 is the largest number accepted.
        if (ok && n >= 1 && n <= qulonglong(std::numeric_limits<unsigned int>::max()))
            out.push_back(static_cast<unsigned int>(n - 1));
    }
    return arma::Col<unsigned int>(out);
}

arma::Col<unsigned int> basicParaDlg::parseForceInclude() const
{
    return parseList(forceIncludeEdit->text());
}

arma::Col<unsigned int> basicParaDlg::parseForceExclude() const
{
    return parseList(forceExcludeEdit->text());
}

void basicParaDlg::loadCommonFrom(const NodeCommandVarSel* command)
{
    loadCommonValues(command->getThredShold(), command->getMaxSelVarNum(), command->getForcInclude(),
                     command->getForcExclude());
}

void basicParaDlg::writeCommonTo(NodeCommandVarSel* command) const
{
    // setParm0 takes the four values together, so a change in one field passes on all four as
    // shown.
    command->setParm0(thresholdSpinBox->value(), maxVarNumSpinBox->value(), parseForceInclude(),
                      parseForceExclude());
}

void basicParaDlg::storeThresholdTo(NodeCommandVarSel* record) const
{
    // Only the threshold comes from the widgets; the other three are read from the record and
    // handed back, because the defaults grid does not show them.
    record->setParm0(thresholdSpinBox->value(), record->getMaxSelVarNum(), record->getForcInclude(),
                     record->getForcExclude());
}

void basicParaDlg::connectCommon(const std::function<void()>& write)
{
    connect(thresholdSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, write);
    connect(maxVarNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, write);
    // textChanged fires at every keystroke and also on setText, so typing "12" writes index 0
    // first and then index 11.
    connect(forceExcludeEdit, &QLineEdit::textChanged, this, write);
    connect(forceIncludeEdit, &QLineEdit::textChanged, this, write);
}
