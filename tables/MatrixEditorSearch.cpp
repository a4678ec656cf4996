/*
 * Connects the search dialogs of the matrix editor with the models that do the searching. A dialog
 * has to be opened first; the find and replace methods then read its fields, and without it they
 * return false. The text and range searches start from the current cell of a table, mostly the
 * editor's current target table, and hand the hit to showHit, which moves there or reports a
 * failure. The dialogs are held by QPointer, so one that has been destroyed elsewhere reads as
 * null and can be opened anew.
 */
#include "tables/MatrixEditorSearch.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QStandardItemModel>

#include "tables/FreezeTabeView.h"
#include "tables/findAndReplaceTabDlg.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/MatrixFixedHeaderTableModel.h"
#include "tables/rangeFindDlg.h"
#include "tables/tableView.h"

bool MatrixEditorSearch::openFindReplace(bool find)
{
    // An open dialog just switches between finding and replacing, so its text stays and the signal
    // below is not connected a second time.
    if (m_findReplace) {
        m_findReplace->setFindMode(find);
        return true;
    }
    m_findReplace = new findAndReplaceTabDlg(m_editor, find, true);
    m_findReplace->show();
    QObject::connect(m_findReplace.data(), &findAndReplaceTabDlg::selectedRowChanged, m_editor,
                     qOverload<QStandardItemModel*, QList<int>, QList<int>>(&FreezeTabeView::selectFindIndex));
    return true;
}

// The common start of the four text commands. It gives null without a dialog, for an empty search
// text, without a target table, or when that table's model is not a FlatTableModel; the empty text
// is the one case that shows a message. Text is filled in even when null is returned for a later
// reason.
FlatTableModel* MatrixEditorSearch::findTarget(const QString& title, const QString& emptyMessage, bool critical,
                                               QString& text) const
{
    if (!m_findReplace)
        return nullptr;
    text = m_findReplace->findText();
    if (text.isEmpty()) {
        if (critical)
            QMessageBox::critical(nullptr, title, emptyMessage);
        else
            QMessageBox::warning(nullptr, title, emptyMessage);
        return nullptr;
    }
    QTableView* t = m_editor->m_target;
    return t ? qobject_cast<FlatTableModel*>(t->model()) : nullptr;
}

// Relies on findTarget having found the dialog, as m_findReplace is used here unchecked. An empty
// replacement is refused, so a replace cannot be used to erase text. Value is set only for the
// centre model; the header models take the replacement as text.
bool MatrixEditorSearch::replacementFor(QTableView* table, QString& replacement, double& value) const
{
    replacement = m_findReplace->replaceText();
    if (replacement.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Replace"), tr("Please Input the Text to be Replaced."));
        return false;
    }
    if (!qobject_cast<MatrixFixedCTableViewModel*>(table->model()))
        return true;
    // The values take numbers only.
    bool ok = false;
    value = replacement.toDouble(&ok);
    if (!ok)
        QMessageBox::warning(nullptr, tr("Replace"), tr("The Replaced Content is Illegal."));
    return ok;
}

bool MatrixEditorSearch::findNext()
{
    QString text;
    FlatTableModel* m = findTarget(tr("Warning!"), tr("Please Input the Content to be Found!"), false, text);
    if (!m)
        return false;
    QTableView* t = m_editor->m_target;
    return FreezeTabeView::showHit(t, m->findNext(t->currentIndex(), text), tr("Find"));
}

bool MatrixEditorSearch::findAll()
{
    QString text;
    FlatTableModel* m = findTarget(tr("Warning!"), tr("Please Input the Content to be Found!"), false, text);
    if (!m)
        return false;
    QTableView* t = m_editor->m_target;
    const QModelIndexList hits = m->findAll(t->currentIndex(), text);
    // For an empty list, value(0) gives an invalid index, which showHit turns into the "No Found!"
    // message; no separate test is needed.
    if (!FreezeTabeView::showHit(t, hits.value(0), tr("Find")))
        return false;
    m_findReplace->showResults(hits, m, m_editor->nodeName());
    return true;
}

bool MatrixEditorSearch::replace()
{
    QString text;
    FlatTableModel* m = findTarget(tr("Replace"), tr("Please Input the Text to be Found."), false, text);
    if (!m)
        return false;
    QTableView* t = m_editor->m_target;
    // The hit is found and shown before the replacement is checked, so after a refused replacement
    // the user still stands on the cell in question.
    const QModelIndex hit = m->findNext(t->currentIndex(), text);
    if (!FreezeTabeView::showHit(t, hit, tr("Replace")))
        return false;
    QString replacement;
    double value = 0.0;
    if (!replacementFor(t, replacement, value))
        return false;
    if (auto* c = qobject_cast<MatrixFixedCTableViewModel*>(m))
        c->replaceValueAt(hit, value);
    else if (auto* h = qobject_cast<MatrixFixedHeaderTableModel*>(m))
        h->replaceAt(hit, {text, replacement});
    // The index is built again from row and column, because an index kept from before the change
    // would no longer be valid if the model was reset by it.
    m_editor->goTo(t, m->index(hit.row(), hit.column()));
    return true;
}

bool MatrixEditorSearch::replaceAll()
{
    QString text;
    FlatTableModel* m = findTarget(tr("Replace"), tr("Please Input the Text to be Found."), true, text);
    if (!m)
        return false;
    QTableView* t = m_editor->m_target;
    const QModelIndex before = t->currentIndex();
    // Kept as plain numbers for the same reason: they outlast a model reset. Without a current
    // cell both are -1, and the step at the end that restores the position is skipped.
    const int r0 = before.row(), c0 = before.column();
    const QModelIndexList hits = m->findAll(before, text);
    if (hits.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Replace"), tr("No Found!"));
        return false;
    }
    QString replacement;
    double value = 0.0;
    if (!replacementFor(t, replacement, value))
        return false;
    // The centre model writes the one number into the cells found above. The header models get the
    // pair of texts instead of the hits, so they look for the places themselves.
    if (auto* c = qobject_cast<MatrixFixedCTableViewModel*>(m)) {
        c->setValueAt(hits, value);
        QMessageBox::information(nullptr, tr("Replace"), tr("Replace Success."));
    } else if (auto* h = qobject_cast<MatrixFixedHeaderTableModel*>(m)) {
        h->replaceAll({text, replacement});
    }
    if (r0 >= 0 && c0 >= 0)
        t->setCurrentIndex(m->index(r0, c0));
    return true;
}

void MatrixEditorSearch::closeFindReplace()
{
    if (!m_findReplace)
        return;
    findAndReplaceTabDlg* d = m_findReplace;
    // The member is cleared before close runs, so a call that comes back here during closing finds
    // nothing to do. The deletion is deferred because the request may come from the dialog itself.
    m_findReplace = nullptr;
    d->close();
    d->deleteLater();
}

bool MatrixEditorSearch::openRangeFind()
{
    if (m_range)
        return true;
    m_range = new rangeFindDlg(m_editor);
    QObject::connect(m_range.data(), &rangeFindDlg::selectedRowChanged, m_editor,
                     qOverload<QList<int>, QList<int>>(&FreezeTabeView::selectFindIndex));
    m_range->show();
    return true;
}

// Equal bounds are accepted: 2 to 2 is a valid range, while 3 to 2 brings the warning. Both
// outputs are already written when the order is refused, so callers must heed the result.
bool MatrixEditorSearch::rangeBounds(double& lower, double& upper) const
{
    if (!m_range)
        return false;
    lower = m_range->lowerBound()->value();
    upper = m_range->upperBound()->value();
    if (lower > upper) {
        QMessageBox::warning(nullptr, tr("Warning!"),
                             tr("The Latter Value must be Larger than the Former One for Range Search."));
        return false;
    }
    return true;
}

bool MatrixEditorSearch::rangeFindNext()
{
    double L = 0.0, U = 0.0;
    if (!rangeBounds(L, U))
        return false;
    QTableView* t = m_editor->m_target;
    if (!t || !t->model())
        return false;
    // Stays invalid unless one of the two model kinds finds something. A target with another kind
    // of model ends the search without a message.
    QModelIndex hit;
    if (auto* c = qobject_cast<MatrixFixedCTableViewModel*>(t->model()))
        hit = c->rangeFindNext(t->currentIndex(), L, U);
    else if (auto* h = qobject_cast<MatrixFixedHeaderTableModel*>(t->model()))
        hit = h->rangeFindNext(t->currentIndex(), L, U);
    else
        return false;
    return FreezeTabeView::showHit(t, hit, tr("Find"));
}

bool MatrixEditorSearch::rangeFindAll()
{
    double L = 0.0, U = 0.0;
    if (!rangeBounds(L, U))
        return false;
    MatrixFixedCTableViewModel* c = m_editor->centreModel();
    if (!c)
        return false;
    // Listing all hits works on the centre table whichever table is the target, unlike
    // rangeFindNext, which follows the target.
    const QModelIndexList hits = c->rangeFindAll(m_editor->m_centre->currentIndex(), L, U);
    if (!FreezeTabeView::showHit(m_editor->m_centre, hits.value(0), tr("Find")))
        return false;
    m_range->showResults(hits, c, m_editor->nodeName());
    return true;
}

void MatrixEditorSearch::closeRangeFind()
{
    if (!m_range)
        return;
    rangeFindDlg* d = m_range;
    m_range = nullptr;
    d->close();
    d->deleteLater();
}

// Destroys the dialog immediately, in contrast to closeRangeFind, so it must not be reached from
// the dialog's own signals. The QPointer turns null by itself, and openRangeFind can then create a
// new one.
void MatrixEditorSearch::deleteRangeDialog()
{
    if (m_range)
        delete m_range;
}

void MatrixEditorSearch::openSingleFind()
{
    m_editor->reopenFindDialog(m_findDialog, false);
}

// Searches the table the caller names, not the editor's target. An empty text covers a missing
// dialog as well as a blank field.
bool MatrixEditorSearch::singleFindIn(QTableView* table)
{
    const QString text = FreezeTabeView::askedFindText(m_findDialog, tr("Please Input the Text to be Found!"));
    if (text.isEmpty())
        return false;
    auto* m = qobject_cast<FlatTableModel*>(table->model());
    if (!m)
        return false;
    return FreezeTabeView::showHit(table, m->findNext(table->currentIndex(), text), tr("Find"));
}

void MatrixEditorSearch::closeSingleFind()
{
    FreezeTabeView::closeFindDialog(m_findDialog);
}
