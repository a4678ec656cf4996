/*
 * Lets the user give a range of rows or columns either as text or by picking lines in a table, and
 * keeps the two in step. A pick overwrites the edit, and typing selects the lines in the table.
 * Neither direction triggers the other: setText does not emit textEdited, and the table does not
 * report selections made by number.
 */
#include "project/DefineRangeDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "project/DataTableForSelect.h"
#include "project/RangeText.h"

DefineLineRangeDlg::DefineLineRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, bool rows,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint), m_rows(rows)
{
    auto* label = new QLabel(rows ? tr("Row Range") : tr("Column Range"));
    m_edit = new QLineEdit;
    m_table = new DataTableForSelect(matrix, rows);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(m_table, 1, 0, 1, 2);
    grid->addWidget(m_buttons, 2, 1);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 10);
    grid->setRowStretch(2, 1);
    setWindowTitle(rows ? tr("Row Range Definition") : tr("Column Range Definition"));

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &DataTableForSelect::updateLineEditContents, this, &DefineLineRangeDlg::updateLineEditContets);
    // textEdited comes only from the user's edits, so text written by updateLineEditContets does
    // not select again.
    connect(m_edit, &QLineEdit::textEdited, this, &DefineLineRangeDlg::selectTyped);

    m_edit->setText(initialText);
    // setText emits no textEdited, so the initial text has to be selected by hand.
    if (!initialText.isEmpty())
        selectTyped(initialText);
    // Accepts an empty text or one starting with 1 to 9 and going on with digits and commas:
    // "1,2,5" passes, "0,1" does not, and "1,,2" does, so parsing has to cope with empty parts.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")), m_edit));
}

// Returns the text as it stands: picked lines come sorted and without repeats, typed ones as they
// were entered.
QString DefineLineRangeDlg::rangeText() const
{
    return m_edit->text();
}

void DefineLineRangeDlg::updateLineEditContets()
{
    m_edit->clear();
    m_edit->setText(m_rows ? m_table->rowsText() : m_table->columnsText());
}

void DefineLineRangeDlg::selectTyped(const QString& text)
{
    const QList<int> numbers = RangeText::numbersForSelection(text);
    if (m_rows)
        m_table->selectRowsByNumbers(numbers);
    else
        m_table->selectColumnsByNumbers(numbers);
}

DefineRowRangeDlg::DefineRowRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, QWidget* parent)
    : DefineLineRangeDlg(matrix, initialText, true, parent)
{
}

DefineColRangeDlg::DefineColRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialText, QWidget* parent)
    : DefineLineRangeDlg(matrix, initialText, false, parent)
{
}
