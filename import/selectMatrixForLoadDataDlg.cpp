/*
 * Runs a small modal dialog whose combo box holds one entry per matrix directly under a node and,
 * if wanted, one for a new matrix. Each entry carries its matrix's GUID, and the entry for a new
 * one carries an empty string. slot_ok copies the current entry's GUID and sets the accepted flag;
 * chooseTarget reads both after exec() returns and turns the GUID into a matrix.
 */
#include "import/selectMatrixForLoadDataDlg.h"

#include "nodes/matrix/NodeMatrix.h"

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KVB::Interfaces;

selectMatrixForLoadDataDlg::selectMatrixForLoadDataDlg(NodeBase* node, bool offerNew) : QDialog(nullptr)
{
    m_combo = new QComboBox(this);
    if (offerNew)
        m_combo->addItem(QIcon(), tr("Create New Data"), QString());
    if (node)
        for (NodeBase* child : node->GetChildren())
            if (child->GetNodeType() == NodeType::Matrix)
                m_combo->addItem(QIcon(), tr("Import") + child->GetName(), child->GetGUID());

    auto* main = new QVBoxLayout(this);
    main->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Methods Selection for New Matrix to be Added to"), this));
    row->addWidget(m_combo, 1);
    main->addLayout(row);
    main->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("Ok"), this);
    auto* cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &selectMatrixForLoadDataDlg::slot_ok);
    connect(cancel, &QPushButton::clicked, this, &selectMatrixForLoadDataDlg::slot_cancel);
    setWindowTitle(tr("Select a Matrix"));
    resize(250, 140);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

QString selectMatrixForLoadDataDlg::getSelectedGUID(bool& accepted) const
{
    accepted = m_accepted;
    return m_guid;
}

void selectMatrixForLoadDataDlg::slot_ok()
{
    m_guid = m_combo->currentData(Qt::UserRole).toString();
    m_accepted = true;
    accept();
}

void selectMatrixForLoadDataDlg::slot_cancel()
{
    m_accepted = false;
    reject();
}

NodeMatrix* selectMatrixForLoadDataDlg::chooseTarget(NodeBase* node, std::unique_ptr<NodeMatrix>& fresh,
                                                     const std::function<void(QDialog&)>& prepare)
{
    // Emptied first, so that fresh holds something afterwards only if a new matrix was made; the
    // caller owns that one, while an existing matrix is returned as a plain pointer.
    fresh.reset();
    if (!node)
        return nullptr;
    selectMatrixForLoadDataDlg chooser(node, true);
    if (prepare)
        prepare(chooser);
    chooser.exec();
    bool accepted = false;
    const QString guid = chooser.getSelectedGUID(accepted);
    if (!accepted)
        return nullptr;
    if (guid.isEmpty()) {
        fresh = std::make_unique<NodeMatrix>(node->AssignNewChildName(QStringLiteral("Data"), true));
        return fresh.get();
    }
    // The GUID is looked up in the whole tree only after the dialog has closed; the cast gives
    // null for a node that is missing or is not a matrix.
    return qobject_cast<NodeMatrix*>(node->FindNodeInWholeTree(guid));
}
