/*
 * Runs the interpolation dialog, which works only on data with an X axis. Adding is refused with a
 * warning when the tree's current node has none; once a matrix is in, its axis titles and limits
 * fill the panel.
 */
#include "pretreat/InterpolateDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTreeView>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

InterpolateDialog::InterpolateDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Interpolation"), QStringLiteral("Pretreat_GroupInterpolate.png"))
{
}

bool InterpolateDialog::hasXAxis() const
{
    auto* current = static_cast<NodeBase*>(m_treeView->currentIndex().internalPointer());
    if (!current || !m_project)
        return false;
    // The tree's node is looked up again by GUID, so one that is not in the project tree counts as
    // having no axis.
    NodeBase* node = m_project->FindNodeInWholeTree(current->GetGUID());
    if (!node)
        return false;
    const arma::mat* x = nullptr;
    const int type = node->GetNodeType();
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        if (type == NodeType::Matrix || type == NodeType::SubSet || type == NodeType::MatrixDataRef)
            x = matrix->getX();
    } else if (auto* set = qobject_cast<NodeMatrixSubSet*>(node)) {
        // A set has no axis of its own here; it borrows the one of its parent matrix.
        if ((type == NodeType::SubSet || type == NodeType::RowSet || type == NodeType::ColSet) &&
            set->getParentMatrix())
            x = set->getParentMatrix()->getX();
    }
    return x && x->n_rows > 0 && x->n_cols > 0;
}

void InterpolateDialog::addMatrix(bool flag)
{
    if (hasXAxis()) {
        PretreatBaseDialog::addMatrix(flag);
        return;
    }
    QMessageBox::warning(this, tr("Warning!"), tr("No X-axis is Included in the Selected Data and cannot be Processed."),
                         QMessageBox::Ok);
}

void InterpolateDialog::selfDoWhenMatChanged()
{
    if (!prepareInputMatrix() || !m_input)
        return;
    // Cleared first, or the titles of the previous matrix would stay in the list.
    m_panel->mComboLabelName->clear();
    for (const QString& t : m_input->getX_Title())
        m_panel->mComboLabelName->addItem(t);
    const arma::mat* x = m_input->getX();
    if (!x || x->is_empty())
        return;
    const double lo = x->min();
    const double hi = x->max();
    // Each range is set before its value, since a spin box clamps to its range. An axis from 400
    // to 700 gives a start of 400 to 699.99 and an end of 400.01 to 700.
    m_panel->mDSpinStart->setRange(lo, hi - 0.01);
    m_panel->mDSpinStart->setValue(lo);
    m_panel->mDSpinEnd->setRange(lo + 0.01, hi);
    m_panel->mDSpinEnd->setValue(hi);
}
