#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "tables/dialogfind.h"
#include "tables/findAndReplaceTabDlg.h"
#include "tables/rangeFindDlg.h"

class FlatTableModel;
class FreezeTabeView;
class QTableView;

// The search commands of the matrix editor: the modeless find-and-replace
// dialog (find next, find all, replace, replace all on the table that last
// had the focus), the modeless range-find dialog (cells of the value table
// whose value lies between two bounds) and the single-field find dialog. The dialogs are children of
// the editor and call its slots, which hand the work to this class; the hits
// listed in a dialog are selected by the editor.
class MatrixEditorSearch
{
    Q_DECLARE_TR_FUNCTIONS(FreezeTabeView)
public:
    explicit MatrixEditorSearch(FreezeTabeView* editor)
        : m_editor(editor)
    {
    }

    findAndReplaceTabDlg* findReplaceDialog() const { return m_findReplace; }
    rangeFindDlg* rangeDialog() const { return m_range; }
    dialogfind* findDialog() const { return m_findDialog; }

    // Opens the find-and-replace dialog, or turns the open one to find (or
    // replace) mode.
    bool openFindReplace(bool find);
    bool findNext();
    bool findAll();
    bool replace();
    bool replaceAll();
    void closeFindReplace();

    // Opens the range-find dialog unless it is open.
    bool openRangeFind();
    bool rangeFindNext();
    bool rangeFindAll();
    void closeRangeFind();
    // Deletes the range-find dialog at once (the editor's destructor).
    void deleteRangeDialog();

    // The single-field find dialog of the fixed-column table: a fresh one
    // each time; the next hit of its text in table; closing it.
    void openSingleFind();
    bool singleFindIn(QTableView* table);
    void closeSingleFind();

private:
    // The text to find from the find-and-replace dialog and the model of the
    // target table; null after warning under title when no text was typed,
    // and null without a dialog or target.
    FlatTableModel* findTarget(const QString& title, const QString& emptyMessage, bool critical,
                               QString& text) const;
    // The replacement text of the dialog, and for the value table its number;
    // false after a warning when it is missing or not a number.
    bool replacementFor(QTableView* table, QString& replacement, double& value) const;
    // The bounds of the range dialog; false after a warning when they are
    // the wrong way round, and without a dialog.
    bool rangeBounds(double& lower, double& upper) const;

    FreezeTabeView* m_editor;
    QPointer<findAndReplaceTabDlg> m_findReplace;
    QPointer<rangeFindDlg> m_range;
    QPointer<dialogfind> m_findDialog;
};
