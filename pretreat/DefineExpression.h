#pragma once

#include <QDialog>
#include <QVector>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QStringListModel;

// "Define Expression": the calculator's keypad. The expression is built only
// from keys and the row or column names (the line cannot be typed into);
// every key appends one piece, which Undo takes back.
class DefineExpression : public QDialog
{
    Q_OBJECT
public:
    // names: "V1" .. "Vn" or "S1" .. "Sm"; not owned.
    explicit DefineExpression(QStringListModel* names, QWidget* parent = nullptr);

    QLineEdit* expressionLine() const { return m_line; }
    QComboBox* nameCombo() const { return m_names; }
    QPushButton* undoButton() const { return m_undo; }
    QPushButton* clearButton() const { return m_clear; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    // The key with the given text, or null.
    QPushButton* key(const QString& text) const;

private slots:
    void addTextWithLeftAndRightSpaceToLineEditSlot();
    void addTextWitRightSpaceToLineEditSlot();
    void addTextWithLeftSpaceToLineEditSlot();
    void addTextWithNoSpaceToLineEditSlot();
    void addTextAndParenthesisToLineEditSlot();
    void addMatrixNameToLineEdit();
    void on_pushBtn_Undo_Clicked();
    void on_pushBtn_Clear_Clicked();

private:
    void appendPiece(const QString& piece);
    QString senderText() const;

    QLineEdit* m_line = nullptr;
    QComboBox* m_names = nullptr;
    QStringListModel* m_namesModel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QVector<QPushButton*> m_keys;
    QPushButton* m_undo = nullptr;
    QPushButton* m_clear = nullptr;
    QVector<QString> m_pieces;
};
