/*
 * Lays out the target radios, the expression row with its examples, and a hidden error line, one
 * below the other. No signal is connected here: whoever holds the widget works through its public
 * pointers. The only state it sets by itself is the target, which starts at and returns to the
 * variable radio.
 */
#include "params/PreCalculatePropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

PreCalculatePropertyDlg::PreCalculatePropertyDlg(QWidget* parent) : QWidget()
{
    // The base class gets no parent, so the one passed in does not own this widget; it stays
    // parentless until it is placed in a layout or given a parent.
    Q_UNUSED(parent);
    mGroupTarget = new QGroupBox(tr("Target Selection"), this);
    auto* targetRow = new QHBoxLayout(mGroupTarget);
    // The three radios share one parent, which makes Qt treat them as exclusive: checking one
    // unchecks the others.
    mRadioSample = new QRadioButton(tr("Sample"), mGroupTarget);
    mRadioVariable = new QRadioButton(tr("Variable"), mGroupTarget);
    mRadioAll = new QRadioButton(tr("all"), mGroupTarget);
    targetRow->addWidget(mRadioSample);
    targetRow->addWidget(mRadioVariable);
    targetRow->addWidget(mRadioAll);
    targetRow->addStretch();

    mGroupExpression = new QGroupBox(tr("Expression"), this);
    auto* grid = new QGridLayout(mGroupExpression);
    mComboTarget = new QComboBox(mGroupExpression);
    mLabelEqual = new QLabel(tr("="), mGroupExpression);
    mComboExpression = new QComboBox(mGroupExpression);
    mComboExpression->setEditable(true);
    mBtnBuildCalculator = new QPushButton(tr("Build Calculator"), mGroupExpression);
    mLabelExamples = new QLabel(tr("Examples"), mGroupExpression);
    mTextExamples = new QTextEdit(mGroupExpression);
    // The examples are expressions, the same in every language.
    mTextExamples->setPlainText(QStringLiteral("V1 = V1 + V2 \n") + QStringLiteral("V1 = V1 + Log(2) \n")
                                + QStringLiteral("V1 = V1 + 2 \n") + QStringLiteral("S1 = S1 + S4 \n")
                                + QStringLiteral("S1 = S1 + Sin(S2) \n") + QStringLiteral("S1 = S1 * 2 \n"));
    mTextExamples->setReadOnly(true);
    // Read-only text can still be selected and take the focus; disabling the box stops that too.
    mTextExamples->setEnabled(false);
    grid->addWidget(mComboTarget, 0, 0);
    grid->addWidget(mLabelEqual, 0, 1);
    grid->addWidget(mComboExpression, 0, 2);
    grid->addWidget(mBtnBuildCalculator, 0, 3);
    grid->addWidget(mLabelExamples, 1, 0, 1, 2);
    grid->addWidget(mTextExamples, 1, 2, 1, 2);
    // Extra width goes to the expression, the field with the longest text.
    grid->setColumnStretch(2, 1);

    mLabelError = new QLabel(this);
    mLabelError->setStyleSheet(QStringLiteral("color: red"));
    mLabelError->setWordWrap(true);
    mLabelError->adjustSize();
    // A hidden label takes no room in the layout until it is shown.
    mLabelError->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mGroupTarget, 0, 0);
    layout->addWidget(mGroupExpression, 1, 0);
    layout->addWidget(mLabelError, 2, 0);
    layout->setRowStretch(1, 1);

    mRadioVariable->setChecked(true);
}

void PreCalculatePropertyDlg::setParaDefaultValue()
{
    // Only the target is reset; both combo boxes and the error line stay as they are.
    mRadioVariable->setChecked(true);
}
