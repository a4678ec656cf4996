/*
 * Fills the tree inherited from NodePickDlg with the direct validation and prediction children of
 * a model, and lets the inherited button box accept the dialog.
 */
#include "project/SaveModelToFileDlg.h"

#include <QDialogButtonBox>
#include <QSplitter>
#include <QTreeWidget>

#include "nodes/core/NodeBase.h"
#include "projectmodel/NodeKinds.h"

using KVB::Interfaces::NodeBase;

SaveModelToFileDlg::SaveModelToFileDlg(NodeBase* model)
    : NodePickDlg(nullptr), m_model(model)
{
    splitter()->setCollapsible(1, false);

    if (model) {
        for (NodeBase* c : model->GetChildren()) {
            // Null children and other kinds are left out; a null model leaves the list empty.
            if (!c || !(NodeKinds::isValidation(c) || NodeKinds::isPrediction(c)))
                continue;
            // Constructing the item with m_tree appends it and makes the tree its owner.
            auto* item = new QTreeWidgetItem(m_tree);
            item->setIcon(0, c->GetIcon());
            item->setText(0, c->GetName());
        }
    }

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    setWindowTitle(tr("Select Sub-node to be Saved"));
}
