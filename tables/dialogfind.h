#pragma once

#include <QDialog>

class QLineEdit;

// The small find dialog of the subset view and of the editor's fixed-column
// table. It searches nothing itself: "Find next" calls the parent's
// DialogFind() (centre) or FixColDialogFind(), "Cancel" its
// DialogFindClose(); the parent reads the text with getFindText.
class dialogfind : public QDialog
{
    Q_OBJECT
public:
    dialogfind(bool centre, QWidget* parent);

    // The line edit's text, kept as the last search text.
    QString getFindText();
    QLineEdit* lineEdit() const { return m_edit; }

private:
    QString m_lastText;
    QLineEdit* m_edit = nullptr;
};
