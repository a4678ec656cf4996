/*
 * Builds a set definition form whose row and column texts stay in step with the lines selected in
 * a picking table. Typed or generated text is turned into numbers and selected in the picker,
 * while a selection made in the picker is written back as text. The row radio button is the shared
 * switch: it decides which edit is enabled, which way the picker selects and which edit receives
 * the picker's text. The type combo drives that radio, so a change of type ends in the same update
 * as a click on it. On Ok both texts are checked against the matrix size before the dialog closes.
 */
#include "project/DefineRowColRangeDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "project/DataTableForSelect.h"
#include "nodes/matrix/NodeMatrix.h"
#include "project/RangeText.h"

using KVB::Interfaces::NodeMatrix;

DefineRowColRangeDlg::DefineRowColRangeDlg(KVB::Interfaces::NodeBase* matrix, const QString& initialRowText,
                                           QWidget* parent)
    : QDialog(parent)
{
    // Created without a parent; adding it to the grid below makes this dialog its owner, as with
    // the other widgets.
    m_picker = new DataTableForSelect(matrix, true);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_rowEdit = new QLineEdit;
    m_colEdit = new QLineEdit;
    m_nameEdit = new QLineEdit(tr("New Matrix"));
    m_type = new QComboBox;
    m_rowEveryLabel = new QLabel(tr("Row Every:"));
    m_colEveryLabel = new QLabel(tr("Col Every:"));
    m_rowRadio = new QRadioButton(tr("Row Range"));
    m_colRadio = new QRadioButton(tr("Col Range"));
    m_rowEvery = new QSpinBox;
    m_colEvery = new QSpinBox;
    for (QSpinBox* s : {m_rowEvery, m_colEvery})
        s->setRange(0, 99);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("New Matrix Name")), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Sub Matrix Type")), 0, 2);
    grid->addWidget(m_type, 0, 3);
    grid->addWidget(m_rowRadio, 1, 0);
    grid->addWidget(m_rowEdit, 1, 1, 1, 4);
    grid->addWidget(m_colRadio, 2, 0);
    grid->addWidget(m_colEdit, 2, 1, 1, 4);
    grid->addWidget(m_rowEveryLabel, 3, 0);
    grid->addWidget(m_rowEvery, 3, 1);
    grid->addWidget(m_colEveryLabel, 4, 0);
    grid->addWidget(m_colEvery, 4, 1);
    grid->addWidget(m_picker, 5, 0, 1, 5);
    grid->addWidget(m_buttons, 6, 4);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 0);
    grid->setColumnStretch(4, 1);
    for (int r = 0; r <= 6; ++r)
        grid->setRowStretch(r, r == 5 ? 10 : 1);

    // The order must match the indexes tested in updateSubSet_Type_changed(). Filling the combo
    // moves its index from -1 to 0 before the signal is connected, so the constructor calls that
    // slot itself further down.
    m_type->addItems({tr("RowSet"), tr("ColSet"), tr("SubSet")});
    // Both counts stay 0 when the node is not a NodeMatrix. They feed the every N-th generator and
    // are the upper limits in accept().
    if (auto* m = qobject_cast<NodeMatrix*>(matrix)) {
        m_rowCount = m->getRowGUIDs().size();
        m_colCount = m->getColGUIDs().size();
    }
    m_rowEvery->setValue(0);
    m_colEvery->setValue(0);
    setWindowTitle(tr("Row Col Range Definition"));

    connect(m_buttons, &QDialogButtonBox::accepted, this, &DefineRowColRangeDlg::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_rowRadio, &QRadioButton::toggled, this, &DefineRowColRangeDlg::updateRow_Col_changed);
    connect(m_rowEvery, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DefineRowColRangeDlg::update_row_every_changed);
    connect(m_colEvery, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DefineRowColRangeDlg::update_col_every_changed);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DefineRowColRangeDlg::updateSubSet_Type_changed);
    connect(m_picker, &DataTableForSelect::updateLineEditContents, this, &DefineRowColRangeDlg::updateLineEditContets);
    // textEdited fires for the user's typing but not for setText(), so text written by the picker
    // or a spin box does not come back through these slots.
    connect(m_rowEdit, &QLineEdit::textEdited, this, &DefineRowColRangeDlg::setRowsOfLineEditBeenSelected);
    connect(m_colEdit, &QLineEdit::textEdited, this, &DefineRowColRangeDlg::setColsOfLineEditBeenSelected);

    // This runs before the initial text is set, so that radio, edits and picker mode are settled
    // when the rows are selected.
    updateSubSet_Type_changed();
    m_rowEdit->setText(initialRowText);
    if (!initialRowText.isEmpty())
        setRowsOfLineEditBeenSelected(initialRowText);
    // Lets the user type nothing, or a digit from 1 to 9 followed by digits and commas: "1,3,12"
    // can be typed, "0,3" cannot.
    m_rowEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")), m_rowEdit));
}

// Returned as it stands in the edit; the trimming in accept() applies only to the copies checked
// there.
QString DefineRowColRangeDlg::rowRangeText() const
{
    return m_rowEdit->text();
}

QString DefineRowColRangeDlg::colRangeText() const
{
    return m_colEdit->text();
}

QString DefineRowColRangeDlg::nameText() const
{
    return m_nameEdit->text();
}

// Applies the chosen type. A RowSet drops the column text and a ColSet the row text, so the opener
// reads an empty string for the unused side, while a SubSet keeps both and lets the user switch
// with the radios.
void DefineRowColRangeDlg::updateSubSet_Type_changed()
{
    const int type = m_type->currentIndex();   // 0 RowSet, 1 ColSet, 2 SubSet
    m_rowRadio->setEnabled(type == 2);
    m_colRadio->setEnabled(type == 2);
    if (type == 0)
        m_colEdit->clear();
    else if (type == 1)
        m_rowEdit->clear();
    // RowSet and SubSet start on rows. Going from RowSet to SubSet leaves the row radio checked,
    // so the update is called directly; going from RowSet to ColSet unchecks it and the toggled
    // signal makes the call.
    const bool rows = type != 1;
    if (m_rowRadio->isChecked() == rows)
        updateRow_Col_changed();   // toggled would not fire
    (rows ? m_rowRadio : m_colRadio)->setChecked(true);
    // Resetting a spin box may fire its slot, but that slot returns at 0, so the texts are left
    // alone.
    m_rowEvery->setValue(0);
    m_colEvery->setValue(0);
}

// Connected to the row radio alone, since the two radios exclude each other and one switch toggles
// it once. The side left behind is disabled but keeps its text here. The picker's mode has to
// change before lines are selected in it.
void DefineRowColRangeDlg::updateRow_Col_changed()
{
    const bool r = m_rowRadio->isChecked();
    m_rowEdit->setEnabled(r);
    m_rowEvery->setEnabled(r);
    m_colEdit->setEnabled(!r);
    m_colEvery->setEnabled(!r);
    m_picker->setRowsMode(r);
    // The picker shows the lines of the text the user now works on.
    if (r)
        setRowsOfLineEditBeenSelected(m_rowEdit->text());
    else
        setColsOfLineEditBeenSelected(m_colEdit->text());
}

void DefineRowColRangeDlg::update_row_every_changed()
{
    const int n = m_rowEvery->value();
    // 0 and 1 generate nothing and leave the present text and selection as they are; from 2 on,
    // the generated text replaces whatever the edit held.
    if (n == 0 || n == 1)
        return;
    const QString text = RangeText::everyNth(n, m_rowCount);
    m_rowEdit->setText(text);
    // setText() does not emit textEdited, so the picker has to be told directly.
    setRowsOfLineEditBeenSelected(text);
}

void DefineRowColRangeDlg::update_col_every_changed()
{
    const int n = m_colEvery->value();
    if (n == 0 || n == 1)
        return;
    const QString text = RangeText::everyNth(n, m_colCount);
    m_colEdit->setText(text);
    setColsOfLineEditBeenSelected(text);
}

void DefineRowColRangeDlg::setRowsOfLineEditBeenSelected(const QString& text)
{
    m_picker->selectRowsByNumbers(RangeText::numbersForSelection(text));
}

void DefineRowColRangeDlg::setColsOfLineEditBeenSelected(const QString& text)
{
    m_picker->selectColumnsByNumbers(RangeText::numbersForSelection(text));
}

// Writes the picker's selection into the edit of the active side. The other edit is not touched,
// so a SubSet can gather its rows first and its columns afterwards.
void DefineRowColRangeDlg::updateLineEditContets()
{
    if (m_rowRadio->isChecked()) {
        m_rowEdit->clear();
        m_rowEdit->setText(m_picker->rowsText());
    } else {
        m_colEdit->clear();
        m_colEdit->setText(m_picker->columnsText());
    }
}

void DefineRowColRangeDlg::accept()
{
    // Numbers that are not numbers, or lie beyond the matrix, never reach a
    // set: the user corrects them here.
    QString error;
    const QString rows = m_rowEdit->text().trimmed();
    const QString cols = m_colEdit->text().trimmed();
    // An empty text passes unparsed. Rows are checked first, and a row error skips the column
    // check, so one message is shown per Ok.
    if ((!rows.isEmpty() && !RangeText::parse(rows, m_rowCount, nullptr, &error, tr("Row")))
        || (!cols.isEmpty() && !RangeText::parse(cols, m_colCount, nullptr, &error, tr("Column")))) {
        QMessageBox::information(this, tr("Warning!"), error, QMessageBox::Ok);
        // Returning without QDialog::accept() keeps the dialog open with the texts as entered.
        return;
    }
    QDialog::accept();
}
