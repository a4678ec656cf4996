/*
 * Lists the methods of a node and shows, for the selected one, a panel with its parameters. The
 * constructor clones the given node into a working node, and changedWidget builds each panel on a
 * child of that one. Apply clones in the other direction, from the working node to the given one,
 * and Ok does the same before it closes.
 */
#include "workflow/PretreatDefaultParametersSettingDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

PretreatDefaultParametersSettingDlg::PretreatDefaultParametersSettingDlg(NodeBase* available, QWidget* parent)
    : QDialog(parent), m_available(available)
{
    setWindowTitle(tr("Pretreat Default Parameters Setting"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(800, 500);

    m_common = new CommonOPAboutBatch(nullptr);
    m_copy = new NodeBatchTreatment(QStringLiteral("PretreatDefaultParameters"));
    if (m_available)
        m_copy->CloneFrom(m_available);

    auto* box = new QGroupBox(tr("Pretreat Method List"), this);
    m_list = new QListWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_list);
    m_panelHost = new QWidget(this);

    m_ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("Ok"), this);
    m_ok->setDefault(true);
    m_apply = new QPushButton(QIcon(QStringLiteral(":/res/apply_Btn.png")), tr("Apply"), this);
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_panelHost, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &PretreatDefaultParametersSettingDlg::slotOkBtn);
    connect(m_apply, &QPushButton::clicked, this, &PretreatDefaultParametersSettingDlg::slotApplyBtn);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);

    // Rows follow the order of the children, since changedWidget uses the row number as an index
    // into them.
    for (const NodeBase* c : m_copy->GetChildren())
        m_list->addItem(c->GetName());
    connect(m_list, &QListWidget::currentRowChanged, this, &PretreatDefaultParametersSettingDlg::changedWidget);
    // In a validation or prediction project the parameters can be looked at but not applied.
    // Cancel is off too; the window's own close button still works.
    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        m_ok->setEnabled(false);
        m_apply->setEnabled(false);
        m_cancel->setEnabled(false);
    }
    // Selecting after the connection is made lets changedWidget build the first panel. An empty
    // list has no row to select and shows none.
    m_list->setCurrentRow(0);
}

PretreatDefaultParametersSettingDlg::~PretreatDefaultParametersSettingDlg()
{
    // The panel goes first, as m_common built it on a command that belongs to m_copy.
    delete m_panel;
    m_panel = nullptr;
    delete m_common;
    delete m_copy;
}

void PretreatDefaultParametersSettingDlg::changedWidget()
{
    const int row = m_list->currentRow();
    const QList<NodeBase*> children = m_copy->GetChildren();
    // The row is -1 when nothing is selected; the old panel is then removed and no new one made.
    NodeBase* command = row >= 0 && row < children.size() ? children.at(row) : nullptr;
    delete m_panel;
    m_panel = nullptr;
    // A widget holds one layout at a time, so the old one has to go before m_panelHost can get
    // another.
    delete m_panelLayout;
    m_panelLayout = nullptr;
    if (!command)
        return;
    m_panel = m_common->createParaWidget(command);
    m_panelLayout = new QHBoxLayout(m_panelHost);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    if (m_panel)
        m_panelLayout->addWidget(m_panel);
}

void PretreatDefaultParametersSettingDlg::slotApplyBtn()
{
    if (m_available)
        m_available->CloneFrom(m_copy);
}

void PretreatDefaultParametersSettingDlg::slotOkBtn()
{
    slotApplyBtn();
    close();
}
