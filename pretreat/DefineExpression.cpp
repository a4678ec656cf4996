/*
 * Lets the user put together a calculator expression by pressing keys and picking names. Each key
 * is wired to a slot that reads the pressed button's caption, adds the spacing its kind calls for
 * and hands the piece to appendPiece. Names from the combo box take the same path. The line's text
 * is always the pieces of m_pieces joined in order, and Undo and Clear depend on that. The dialog
 * does not check the syntax; the caller reads the finished text from the line.
 */
#include "pretreat/DefineExpression.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// How a key's caption is padded when inserted: Spaced gives " + ", RightSpace "( ", LeftSpace "
// )", Plain "7" and Function "LOG10( ". Each kind has its own slot, so a new kind needs a slot and
// a case in makeGroup.
enum class KeyKind { Spaced, RightSpace, LeftSpace, Plain, Function };

struct KeyDef
{
    // Serves as the button's caption and as the inserted text, so changing a caption changes the
    // expression.
    const char* text;
    KeyKind kind;
};

} // namespace

DefineExpression::DefineExpression(QStringListModel* names, QWidget* parent)
    : QDialog(parent), m_namesModel(names)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Define Expression"));

    m_line = new QLineEdit(this);
    // Typed text would not be in m_pieces, and Undo would then cut off the wrong characters.
    m_line->setReadOnly(true);
    m_line->setFocusPolicy(Qt::NoFocus);

    auto* nameBox = new QGroupBox(tr("Variable/Sample"), this);
    auto* nameLayout = new QHBoxLayout(nameBox);
    m_names = new QComboBox(nameBox);
    // Without a model from the caller the combo box gets an empty one owned by the dialog.
    m_names->setModel(names ? names : new QStringListModel(this));
    // Starts with no name selected, so that picking the first one counts as a change. This happens
    // before the signal is connected, so the setup itself adds no piece.
    m_names->setCurrentIndex(-1);
    nameLayout->addWidget(m_names);

    // Lays the keys out as the nested lists show them, outer list by row and inner list by column.
    // A maxWidth of 0 leaves the width free.
    auto makeGroup = [this](const QString& title, const QVector<QVector<KeyDef>>& rows, int maxWidth) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const KeyDef& def = rows[r][c];
                auto* key = new QPushButton(QString::fromLatin1(def.text), box);
                if (maxWidth > 0)
                    key->setMaximumWidth(maxWidth);
                grid->addWidget(key, r, c);
                // key() searches this list, so each button must be entered here.
                m_keys << key;
                switch (def.kind) {
                case KeyKind::Spaced:
                    connect(key, &QPushButton::clicked, this,
                            &DefineExpression::addTextWithLeftAndRightSpaceToLineEditSlot);
                    break;
                case KeyKind::RightSpace:
                    connect(key, &QPushButton::clicked, this, &DefineExpression::addTextWitRightSpaceToLineEditSlot);
                    break;
                case KeyKind::LeftSpace:
                    connect(key, &QPushButton::clicked, this, &DefineExpression::addTextWithLeftSpaceToLineEditSlot);
                    break;
                case KeyKind::Plain:
                    connect(key, &QPushButton::clicked, this, &DefineExpression::addTextWithNoSpaceToLineEditSlot);
                    break;
                case KeyKind::Function:
                    connect(key, &QPushButton::clicked, this,
                            &DefineExpression::addTextAndParenthesisToLineEditSlot);
                    break;
                }
            }
        return box;
    };
    const KeyKind S = KeyKind::Spaced, P = KeyKind::Plain, F = KeyKind::Function;
    QGroupBox* operators = makeGroup(tr("Operators"),
                                     {{{"+", S}, {"-", S}, {"*", S}, {"/", S}},
                                      {{"(", KeyKind::RightSpace}, {")", KeyKind::LeftSpace}, {"PI", P}, {"e", P}},
                                      {{"LOG10", F}, {"LOG2", F}, {"LN", F}, {"ABS", F}}},
                                     0);
    QGroupBox* exponential = makeGroup(tr("Exponential and Rounding"),
                                       {{{"EXP", F}, {"SQRT", F}, {"POW", F}, {"SQUARE", F}},
                                        {{"FLOOR", F}, {"CEIL", F}, {"ROUND", F}, {"SIGN", F}}},
                                       0);
    QGroupBox* trigonometric = makeGroup(tr("Trigonometric"),
                                         {{{"SIN", F}, {"COS", F}, {"TAN", F}}, {{"SINH", F}, {"COSH", F}, {"TANH", F}}},
                                         0);
    QGroupBox* digits = makeGroup(tr("Digits"),
                                  {{{"7", P}, {"8", P}, {"9", P}},
                                   {{"4", P}, {"5", P}, {"6", P}},
                                   {{"1", P}, {"2", P}, {"3", P}},
                                   {{"0", P}, {",", S}, {".", P}}},
                                  32);

    m_undo = new QPushButton(tr("Undo"), this);
    m_clear = new QPushButton(tr("Clear"), this);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(m_undo);
    editRow->addWidget(m_clear);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));

    auto* keys = new QGridLayout;
    keys->addWidget(operators, 0, 0);
    // Spans two rows, beside both the operators and the exponential group.
    keys->addWidget(digits, 0, 1, 2, 1);
    keys->addWidget(exponential, 1, 0);
    keys->addWidget(trigonometric, 2, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_line);
    layout->addWidget(nameBox);
    layout->addLayout(keys);
    layout->addLayout(editRow);
    layout->addWidget(m_buttonBox);

    // There are no pieces yet; appendPiece enables the button with the first one.
    m_undo->setEnabled(false);
    setSizeGripEnabled(true);

    connect(m_names, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DefineExpression::addMatrixNameToLineEdit);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_undo, &QPushButton::clicked, this, &DefineExpression::on_pushBtn_Undo_Clicked);
    connect(m_clear, &QPushButton::clicked, this, &DefineExpression::on_pushBtn_Clear_Clicked);
}

QPushButton* DefineExpression::key(const QString& text) const
{
    // The caption must match exactly, including case: "e" finds the constant and "EXP" the
    // function.
    for (QPushButton* k : m_keys)
        if (k->text() == text)
            return k;
    return nullptr;
}

QString DefineExpression::senderText() const
{
    // sender() is only set while a slot runs from a signal, so the key slots work from a click and
    // not when called directly.
    auto* button = qobject_cast<QPushButton*>(sender());
    return button ? button->text() : QString();
}

// The one place where text is added. It records the piece and extends the line together, which
// keeps the two in step. Empty pieces are dropped, so each Undo removes something visible.
void DefineExpression::appendPiece(const QString& piece)
{
    if (piece.isEmpty())
        return;
    m_pieces.append(piece);
    m_line->setText(m_line->text() + piece);
    m_undo->setEnabled(true);
}

void DefineExpression::addTextWithLeftAndRightSpaceToLineEditSlot()
{
    appendPiece(QLatin1Char(' ') + senderText() + QLatin1Char(' '));
}

void DefineExpression::addTextWitRightSpaceToLineEditSlot()
{
    appendPiece(senderText() + QLatin1Char(' '));
}

void DefineExpression::addTextWithLeftSpaceToLineEditSlot()
{
    appendPiece(QLatin1Char(' ') + senderText());
}

void DefineExpression::addTextWithNoSpaceToLineEditSlot()
{
    appendPiece(senderText());
}

void DefineExpression::addTextAndParenthesisToLineEditSlot()
{
    // Only the opening parenthesis is added; the user closes it with the ")" key. Name and
    // parenthesis form one piece, so a single Undo removes both.
    appendPiece(senderText() + QStringLiteral("( "));
}

void DefineExpression::addMatrixNameToLineEdit()
{
    // The index is -1 when no name is selected, and then there is nothing to add.
    if (m_names->currentIndex() >= 0)
        appendPiece(m_names->currentText());
}

void DefineExpression::on_pushBtn_Undo_Clicked()
{
    if (m_pieces.isEmpty())
        return;
    const QString text = m_line->text();
    // Cuts the last piece by its length, spaces included. For "V1 + " made of "V1" and " + ", 5 -
    // 3 = 2 characters remain, which is "V1". The line must be shortened before the piece is
    // removed, because its size is needed here.
    m_line->setText(text.left(text.size() - m_pieces.last().size()));
    m_pieces.removeLast();
    // As no piece is empty, the line is empty exactly when m_pieces is.
    m_undo->setEnabled(!m_line->text().isEmpty());
}

void DefineExpression::on_pushBtn_Clear_Clicked()
{
    m_line->clear();
    // The pieces must go with the text, or a later Undo would cut by the length of a piece no
    // longer shown. Clear itself cannot be undone.
    m_pieces.clear();
    m_undo->setEnabled(false);
}
