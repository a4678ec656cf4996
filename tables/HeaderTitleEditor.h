#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QString>

class FreezeTabeView;

// The in-place editor of a header title of the matrix editor: a double
// click on a section of the fixed-column table's header (the name and Y
// titles) or of the fixed-row table's header (the label and X titles) lays a
// line edit over the section; when its editing ends the title is stored,
// unless it is blank or taken by another title, which keeps the old one
// after a warning.
class HeaderTitleEditor
{
    Q_DECLARE_TR_FUNCTIONS(FreezeTabeView)
public:
    explicit HeaderTitleEditor(FreezeTabeView* editor)
        : m_editor(editor)
    {
    }

    QLineEdit* lineEdit() const { return m_titleEditor; }

    // Opens the line edit over section k of the fixed-column header (or,
    // with fixedColumns false, of the fixed-row header).
    void open(bool fixedColumns, int k);
    // Ends the editing that open began on that header.
    void finish(bool fixedColumns);

private:
    FreezeTabeView* m_editor;
    QPointer<QLineEdit> m_titleEditor;
    int m_editedFixColSection = -1;
    int m_editedFixRowSection = -1;
    QString m_previousTitle;
};
