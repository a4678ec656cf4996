/*
 * Copies the row, column and sub-set ranges of a matrix as names and positions, and recreates them
 * as new sets under another matrix. copy() fills three record lists plus the source's row and
 * column counts, which paste() compares with the target before it builds anything. define() makes
 * a single set from numbers typed in a dialog and leaves the records alone. Both paste() and
 * define() insert through addSet() inside the view's changeTree(), and reveal the new nodes only
 * after that call has returned.
 */
#include "project/TreeRangeClipboard.h"

#include "nodes/core/NodeText.h"

#include "nodes/models/NodeModelX.h"

#include <QMessageBox>
#include <QStringList>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "project/DefineRowColRangeDlg.h"
#include "project/ProjectTreeView.h"
#include "project/RangeText.h"
#include "projectmodel/NodeKinds.h"

using namespace KVB::Interfaces;

void TreeRangeClipboard::copy(NodeBase* node)
{
    // The old contents go first, so copying a node that is neither a matrix nor a set leaves the
    // clipboard empty, and paste() then does nothing.
    m_copiedRows = m_copiedCols = 0;
    m_rowRanges.clear();
    m_colRanges.clear();
    m_subRanges.clear();
    // A record holds a name and positions in the parent matrix, not node pointers, so it does not
    // depend on the source node staying alive. A set made of the matrix rows 1, 3 and 5 is
    // recorded as 0, 2, 4.
    auto record = [](NodeMatrixSubSet* s, bool rows, bool cols) {
        RangeRecord r;
        r.name = s->GetName();
        if (rows)
            for (int i = 0; i < s->getMatRowNum(); ++i)
                r.rows.append(s->parentRow(i));
        if (cols)
            for (int j = 0; j < s->getMatColNum(); ++j)
                r.cols.append(s->parentCol(j));
        return r;
    };
    // The counts are those of the whole parent matrix, not of the set. Without a parent they stay
    // 0.
    auto counts = [this](NodeMatrix* m) {
        if (m) {
            m_copiedRows = m->getRowGUIDs().size();
            m_copiedCols = m->getColGUIDs().size();
        }
    };
    // The order of the casts matters: row sets and column sets are NodeMatrixSubSet objects too,
    // so testing for that class earlier would record them as sub-sets with both rows and columns.
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        counts(m);
        // The folder may be absent, in which case this kind of range adds no records.
        if (NodeBase* f = m->GetSubNode(NodeType::FolderRowSets, false))
            for (NodeBase* c : f->GetChildren())
                if (auto* s = qobject_cast<NodeMatrixSubSet*>(c))
                    m_rowRanges.append(record(s, true, false));
        if (NodeBase* f = m->GetSubNode(NodeType::FolderColSets, false))
            for (NodeBase* c : f->GetChildren())
                if (auto* s = qobject_cast<NodeMatrixSubSet*>(c))
                    m_colRanges.append(record(s, false, true));
        if (NodeBase* f = m->GetSubNode(NodeType::FolderSubSets, false))
            for (NodeBase* c : f->GetChildren())
                if (auto* s = qobject_cast<NodeMatrixSubSet*>(c))
                    m_subRanges.append(record(s, true, true));
    } else if (auto* rs = qobject_cast<NodeMatrixRowSet*>(node)) {
        m_rowRanges.append(record(rs, true, false));
        counts(rs->getParentMatrix());
    } else if (auto* cs = qobject_cast<NodeMatrixColSet*>(node)) {
        m_colRanges.append(record(cs, false, true));
        counts(cs->getParentMatrix());
    } else if (auto* ss = qobject_cast<NodeMatrixSubSet*>(node)) {
        m_subRanges.append(record(ss, true, true));
        counts(ss->getParentMatrix());
    }
}

// Takes over the set in either case: the folder receives it on success, and it is deleted on
// failure. After false the caller must not touch the pointer again.
bool TreeRangeClipboard::addSet(NodeMatrix* matrix, int folderType, NodeMatrixSubSet* set)
{
    NodeBase* folder = matrix->GetSubNode(folderType, true);
    if (!folder) {
        delete set;
        return false;
    }
    // The name is settled by the folder before the set is inserted, since a pasted range may carry
    // a name already in use there.
    set->SetName(folder->AssignNewChildName(set->GetName(), false));
    folder->PushBackChildNode(set);
    return true;
}

void TreeRangeClipboard::paste(NodeBase* node)
{
    auto* m = qobject_cast<NodeMatrix*>(node);
    // Only a matrix can be a target; a set is ignored here, unlike in copy() and define().
    if (!m || (m_rowRanges.isEmpty() && m_colRanges.isEmpty() && m_subRanges.isEmpty()))
        return;
    const int rows = m->getRowGUIDs().size();
    const int cols = m->getColGUIDs().size();
    // A different size only asks for confirmation, because the ranges may still fit. Ranges copied
    // from 100 rows and 20 columns onto 80 rows and 20 columns bring up the question; after OK, a
    // recorded row position 79 still fits, while 80 refuses the paste.
    if (rows != m_copiedRows || cols != m_copiedCols) {
        if (QMessageBox::information(nullptr, tr("Warning!"), tr("DataSet are not match,are you sure to paste range? "),
                                     QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    // Positions beyond the target refuse the whole paste before any set is made.
    auto fits = [](const QVector<int>& positions, int count) {
        for (int p : positions)
            if (p < 0 || p >= count)
                return false;
        return true;
    };
    // All misfits are collected first, so that one message can name every offending range. Sub-set
    // ranges are checked in both directions, the others only in the one they record.
    QStringList misfits;
    for (const RangeRecord& r : m_rowRanges)
        if (!fits(r.rows, rows))
            misfits << r.name;
    for (const RangeRecord& r : m_colRanges)
        if (!fits(r.cols, cols))
            misfits << r.name;
    for (const RangeRecord& r : m_subRanges)
        if (!fits(r.rows, rows) || !fits(r.cols, cols))
            misfits << r.name;
    if (!misfits.isEmpty()) {
        QMessageBox::information(nullptr, tr("Warning!"),
                                 tr("The Ranges [ %1 ] Lie beyond \"%2\" (%3 Rows, %4 Columns); Nothing is Pasted.")
                                     .arg(misfits.join(QStringLiteral(", ")), m->GetName())
                                     .arg(rows)
                                     .arg(cols),
                                 QMessageBox::Ok);
        return;
    }
    QStringList created;
    // One changeTree() call encloses all insertions, so the tree model is reset once for the whole
    // paste.
    m_view->changeTree([&] {
        for (const RangeRecord& r : m_rowRanges) {
            auto* s = new NodeMatrixRowSet(r.name, m, r.rows, nullptr);
            // The GUID is read before addSet(), which may delete the set.
            const QString guid = s->GetGUID();
            if (addSet(m, NodeType::FolderRowSets, s))
                created << guid;
        }
        for (const RangeRecord& r : m_colRanges) {
            auto* s = new NodeMatrixColSet(r.name, m, r.cols, nullptr);
            const QString guid = s->GetGUID();
            if (addSet(m, NodeType::FolderColSets, s))
                created << guid;
        }
        for (const RangeRecord& r : m_subRanges) {
            auto* s = new NodeMatrixSubSet(r.name, m, r.rows, r.cols, nullptr);
            const QString guid = s->GetGUID();
            if (addSet(m, NodeType::FolderSubSets, s))
                created << guid;
        }
    });
    // Revealing waits until the reset is over, because the view looks the nodes up in the rebuilt
    // tree. The last set created ends up current.
    for (const QString& guid : created)
        m_view->expand_item(guid);
}

void TreeRangeClipboard::define(NodeBase* node)
{
    auto* m = qobject_cast<NodeMatrix*>(node);
    // For a set the new range is defined on its parent matrix, so the typed numbers count the
    // matrix's rows and columns, not those of the set.
    if (!m)
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            m = s->getParentMatrix();
    if (!m)
        return;
    // Sets of a model's copy of its data are the user's to make; the
    // model is not changed by them, which is said first.
    if (const NodeModelX* model = NodeModelX::ofDataCopy(m))
        if (QMessageBox::information(nullptr, tr("Information"),
                                     tr("\"%1\" is the copy of the data the model \"%2\" was fitted to. Sets of it "
                                        "leave the model as it is; a model fitted on a set (Modify Model) is a new "
                                        "model, which takes new samples through the methods these data went "
                                        "through, then the cut to the set's columns.")
                                         .arg(NodeText::shown(m->GetName()), NodeText::shown(model->GetName())),
                                     QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    DefineRowColRangeDlg dlg(m, QString(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString rowText = dlg.rowRangeText().trimmed();
    const QString colText = dlg.colRangeText().trimmed();
    const QString name = dlg.nameText().trimmed();
    // With neither rows nor columns there is nothing to define; this also lets the branches below
    // treat an empty row text as columns only.
    if (rowText.isEmpty() && colText.isEmpty())
        return;
    // The dialog refuses bad numbers already; nothing out of range reaches a
    // set even so.
    QVector<int> rows, cols;
    QString error;
    // Only a filled-in text is parsed, and the other vector stays empty. A bad row text ends the
    // test at once, so its message is the one shown when both are wrong.
    if ((!rowText.isEmpty() && !RangeText::parse(rowText, m->getRowGUIDs().size(), &rows, &error, tr("Row")))
        || (!colText.isEmpty() && !RangeText::parse(colText, m->getColGUIDs().size(), &cols, &error, tr("Column")))) {
        QMessageBox::information(nullptr, tr("Warning!"), error, QMessageBox::Ok);
        return;
    }
    NodeMatrixSubSet* set = nullptr;
    int folder = 0;
    // The texts decide both the class and the folder, which have to match. Rows "1,3" without
    // columns make a row set of positions 0 and 2; adding columns "2" makes a sub-set with column
    // position 1 as well.
    if (!rowText.isEmpty() && colText.isEmpty()) {
        set = new NodeMatrixRowSet(name, m, rows, nullptr);
        folder = NodeType::FolderRowSets;
    } else if (rowText.isEmpty()) {
        set = new NodeMatrixColSet(name, m, cols, nullptr);
        folder = NodeType::FolderColSets;
    } else {
        set = new NodeMatrixSubSet(name, m, rows, cols, nullptr);
        folder = NodeType::FolderSubSets;
    }
    // Copied now because addSet() deletes the set when it returns false; from then on only the
    // GUID is used.
    const QString guid = set->GetGUID();
    bool added = false;
    m_view->changeTree([&] { added = addSet(m, folder, set); });
    if (added)
        m_view->expand_item(guid);
}
