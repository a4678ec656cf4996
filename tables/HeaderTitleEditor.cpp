/*
 * Lets the user retitle a header section in place by laying a line edit over it. open works out
 * the section's rectangle, moves its title from the node into the line edit and connects
 * editingFinished to a slot of the matrix editor. finish takes the line edit down and writes a
 * title back, the new one or the remembered old one. The two share the section number and the
 * previous title, so finish must be called with the same fixedColumns as the open before it.
 */
#include "tables/HeaderTitleEditor.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QMessageBox>
#include <QPalette>
#include <QStringList>

#include "nodes/matrix/NodeMatrix.h"
#include "tables/FreezeTabeView.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/MatrixFixedHTableViewModel.h"
#include "tables/models/MatrixFixedVTableViewModel.h"
#include "tables/tableView.h"

using namespace KVB::Interfaces;

void HeaderTitleEditor::open(bool fixedColumns, int k)
{
    MatrixFixedCTableViewModel* cm = m_editor->centreModel();
    NodeMatrix* node = cm ? cm->nodeMatrix() : nullptr;
    if (!node || k < 0)
        return;
    // Section numbers run through two lists, names first and then Y or X titles. With two row name
    // titles and one Y title, k = 1 is the second name, k = 2 is Y title 0 (k - n), and k = 3 is
    // refused.
    const int n = fixedColumns ? node->getRowNamesTitles().size() : node->getColNamesTitles().size();
    const int total = n + (fixedColumns ? node->getY_Title().size() : node->getX_Title().size());
    if (k >= total)
        return;
    if (!m_titleEditor) {
        m_titleEditor = new QLineEdit(m_editor);
        if (fixedColumns)
            m_titleEditor->setAlignment(Qt::AlignHCenter);
    }
    QTableView* fixCol = m_editor->m_fixCol;
    QTableView* fixRow = m_editor->m_fixRow;
    QHeaderView* header = fixedColumns ? fixCol->horizontalHeader() : fixRow->verticalHeader();
    // The line edit is a child of the editor, not of the header, so the header's corner is
    // converted to the editor's coordinates before the section offset is added. With two 80-pixel
    // columns before it, section 2 starts 160 pixels to the right of that corner.
    const QPoint origin = header->mapTo(m_editor, QPoint(0, 0));
    QRect r;
    if (fixedColumns) {
        int x = 0;
        for (int i = 0; i < k; ++i)
            x += fixCol->columnWidth(i);
        r = QRect(origin.x() + x, origin.y(), fixCol->columnWidth(k), header->height());
    } else {
        int y = 0;
        for (int i = 0; i < k; ++i)
            y += fixRow->rowHeight(i);
        r = QRect(origin.x(), origin.y() + y, header->width(), fixRow->rowHeight(k));
    }
    m_titleEditor->setGeometry(r);
    QPalette pal = m_titleEditor->palette();
    // An alpha of 0 makes the background of the line edit fully transparent, so whatever the
    // header paints underneath shows through.
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(255, 0, 0, 0), Qt::SolidPattern));
    m_titleEditor->setPalette(pal);
    m_titleEditor->setFocus(Qt::OtherFocusReason);
    QString title;
    if (fixedColumns) {
        // The title is read before it is blanked in the node. Blanking keeps the old text from
        // showing behind the transparent line edit, and it also means that finish does not find
        // the section's own old title among the names already taken.
        title = k < n ? node->getRowNamesTitles().at(k) : node->getY_Title().at(k - n);
        k < n ? node->setRowNamesTitle(k, QString()) : node->setY_Title(k - n, QString());
    } else {
        title = k < n ? node->getColNamesTitles().at(k) : node->getX_Title().at(k - n);
        k < n ? node->setColNamesTitle(k, QString()) : node->setX_Title(k - n, QString());
    }
    m_titleEditor->setText(title);
    m_previousTitle = title;
    if (fixedColumns) {
        m_editor->resetFixCol();
        m_editedFixColSection = k;
        // A line edit that is still open is used again, and UniqueConnection keeps a second open
        // from connecting the slot twice, which would end one edit two times.
        QObject::connect(m_titleEditor.data(), &QLineEdit::editingFinished, m_editor,
                         &FreezeTabeView::RowNameTitlesModifi, Qt::UniqueConnection);
    } else {
        m_editor->resetFixRow();
        m_editedFixRowSection = k;
        QObject::connect(m_titleEditor.data(), &QLineEdit::editingFinished, m_editor,
                         &FreezeTabeView::ColNameTitlesModifi, Qt::UniqueConnection);
    }
    m_titleEditor->selectAll();
    m_titleEditor->show();
    m_titleEditor->setFocus(Qt::OtherFocusReason);
}

void HeaderTitleEditor::finish(bool fixedColumns)
{
    if (!m_titleEditor)
        return;
    // Disconnecting comes first, because hiding the line edit or losing the focus can emit
    // editingFinished once more.
    QObject::disconnect(m_titleEditor.data(), &QLineEdit::editingFinished, m_editor, nullptr);
    MatrixFixedCTableViewModel* cm = m_editor->centreModel();
    NodeMatrix* node = cm ? cm->nodeMatrix() : nullptr;
    if (!node || !m_editor->fixRowModel() || !m_editor->fixColModel())
        return;
    const int k = fixedColumns ? m_editedFixColSection : m_editedFixRowSection;
    const int n = fixedColumns ? node->getRowNamesTitles().size() : node->getColNamesTitles().size();
    // Writes to the same list that open blanked, using the same split of k at n.
    auto store = [&](const QString& text) {
        if (fixedColumns)
            k < n ? node->setRowNamesTitle(k, text) : node->setY_Title(k - n, text);
        else
            k < n ? node->setColNamesTitle(k, text) : node->setX_Title(k - n, text);
    };
    // A title must be unique across all four lists, not just its own, and case is ignored: "depth"
    // is refused when "Depth" exists.
    QStringList titles;
    for (const QString& s : node->getColNamesTitles())
        titles << s;
    for (const QString& s : node->getX_Title())
        titles << s;
    for (const QString& s : node->getRowNamesTitles())
        titles << s;
    for (const QString& s : node->getY_Title())
        titles << s;
    const QString text = m_titleEditor->text();
    // The editor goes first: a message box would end its editing again.
    QLineEdit* editor = m_titleEditor;
    m_titleEditor = nullptr;
    editor->hide();
    // Deferred, since this normally runs inside a signal of the line edit itself.
    editor->deleteLater();
    // A text of spaces alone counts as blank. The simplified form serves this test only; an
    // accepted title is stored as typed.
    if (text.simplified().isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Name cannot be Null!"));
        // A refused title still needs a store, as open left an empty string in the node.
        store(m_previousTitle);
    } else if (titles.contains(text, Qt::CaseInsensitive)) {
        const bool labelTitle = !fixedColumns && k < n;
        QMessageBox::warning(nullptr, tr("Warning!"),
                             labelTitle ? tr("This Name Exists and Please Use another One.")
                                        : tr("Please Use another Name."));
        store(m_previousTitle);
    } else {
        store(text);
    }
    if (fixedColumns)
        m_editor->resetFixCol();
    else
        m_editor->resetFixRow();
}
