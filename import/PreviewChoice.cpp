/*
 * Moves the state of three widgets into a State record and back. current() takes a snapshot,
 * restore() writes one back and makes it the shown entry, and backToShown() returns to the shown
 * entry after checking that the lists still have it. Writes to the widgets block their signals, so
 * putting a choice back does not run the handlers that react to a user's choice.
 */
#include "import/PreviewChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

namespace {

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void refill(QComboBox* box, const QStringList& items, int current)
{
    // Clearing and refilling would otherwise emit index changes for entries nobody chose.
    const QSignalBlocker quiet(box);
    if (itemsOf(box) != items) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(current < box->count() ? current : -1);
}

} // namespace

PreviewChoice::PreviewChoice(QComboBox* files, QComboBox* sheets, QCheckBox* transpose)
    : m_files(files), m_sheets(sheets), m_transpose(transpose)
{
}

PreviewChoice::State PreviewChoice::current(const QString& path) const
{
    State s;
    s.path = path;
    s.files = itemsOf(m_files);
    s.file = m_files->currentIndex();
    s.sheets = itemsOf(m_sheets);
    s.sheet = m_sheets->currentIndex();
    s.sheetName = m_sheets->currentText();
    s.transposed = m_transpose->isChecked();
    return s;
}

// All checks come before the first write to a widget, so a false result leaves the widgets and
// path untouched.
bool PreviewChoice::backToShown(QString& path) const
{
    if (m_shown.path.isEmpty())
        return false;
    const int file = m_files->findText(QFileInfo(m_shown.path).fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (file < 0)
        return false;
    // The file now chosen lists its sheets as they are now: one that was
    // shown and has since been imported is gone.
    const QStringList sheets = path == m_shown.path ? itemsOf(m_sheets) : m_shown.sheets;
    int sheet = -1;
    if (m_shown.sheet >= 0) {
        // The old position is tried first, since two entries may have the same text; only if the
        // name has moved is its first occurrence taken.
        sheet = m_shown.sheet < sheets.size() && sheets.at(m_shown.sheet) == m_shown.sheetName
                    ? m_shown.sheet
                    : int(sheets.indexOf(m_shown.sheetName));
        if (sheet < 0)
            return false;
    }
    {
        const QSignalBlocker quiet(m_files);
        m_files->setCurrentIndex(file);
    }
    refill(m_sheets, sheets, sheet);
    {
        const QSignalBlocker quiet(m_transpose);
        m_transpose->setChecked(m_shown.transposed);
    }
    path = m_shown.path;
    return true;
}

void PreviewChoice::restore(const State& state)
{
    refill(m_files, state.files, state.file);
    refill(m_sheets, state.sheets, state.sheet);
    {
        const QSignalBlocker quiet(m_transpose);
        m_transpose->setChecked(state.transposed);
    }
    m_shown = state;
}
