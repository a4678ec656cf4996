/*
 * Lays out the pane and keeps its two text pages in step with the tree's current node. The view
 * announces a node, on_currentNodeChanged loads its description and note, and typing in the notes
 * page writes back through on_noteOK_clicked. m_node is the state they share: it decides which
 * node receives the text. Plot requests pass straight from the view's signals to the pane's, while
 * connections to the pane decide in return whether the view's plot entries are enabled.
 */
#include "project/ProjectTreePan.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QMetaMethod>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreeView.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeText;

ProjectTreePan::ProjectTreePan(QMainWindow* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProjectTreePan"));
    m_view = new ProjectTreeView;
    m_tabs = new QTabWidget;
    m_info = new QTextEdit;
    m_notesPage = new QWidget;
    m_notes = new QTextEdit;
    m_info->setReadOnly(true);
    // Notes are plain text: a pasted rich text keeps only its characters.
    m_notes->setAcceptRichText(false);

    auto* notesLayout = new QVBoxLayout(m_notesPage);
    notesLayout->addWidget(m_notes);
    notesLayout->addLayout(new QHBoxLayout);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_view);
    splitter->addWidget(m_tabs);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    // The two parts are resized when the handle is released, not while it is dragged. The pages
    // can be dragged shut, the tree cannot.
    splitter->setOpaqueResize(false);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, true);

    m_tabs->addTab(m_info, tr("Information"));
    m_tabs->addTab(m_notesPage, tr("Notes"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(m_view, &ProjectTreeView::currentNodeChanged, this, &ProjectTreePan::on_currentNodeChanged);
    connect(m_view, &ProjectTreeView::signal_nodeCountChanged, this, &ProjectTreePan::on_disableNote);
    // textChanged also fires when the code sets the text, not just when the user types;
    // on_currentNodeChanged has to allow for that.
    connect(m_notes, &QTextEdit::textChanged, this, &ProjectTreePan::on_noteOK_clicked);
    connect(m_view, &ProjectTreeView::plotLine, this, &ProjectTreePan::PlotLine);
    connect(m_view, &ProjectTreeView::plotScatter, this, &ProjectTreePan::PlotScatter);
    connect(m_view, &ProjectTreeView::plotStick, this, &ProjectTreePan::PlotStick);
    connect(m_view, &ProjectTreeView::plotArea, this, &ProjectTreePan::PlotArea);
    connect(m_view, &ProjectTreeView::plotBar, this, &ProjectTreePan::PlotBar);
    connect(m_view, &ProjectTreeView::plot3DScatter, this, &ProjectTreePan::Plot3DScatter);
    connect(m_view, &ProjectTreeView::plot3DSurface, this, &ProjectTreePan::Plot3DSurface);
}

void ProjectTreePan::setModel(ProjectTreeModel* model)
{
    m_view->setModel(model);
    m_view->collapse_expand_item();
}

void ProjectTreePan::setPlotCurveTypes(const QVector<int>& types)
{
    if (m_view)
        m_view->setPlotCurveTypes(types);
}

void ProjectTreePan::on_currentNodeChanged(NodeBase* node)
{
    // The pane listens to the node it shows, and to it only.
    disconnect(m_descriptionConnection);
    // On the first call both connections are still empty, and disconnecting an empty one does
    // nothing.
    disconnect(m_deletionConnection);
    // Must be set before the texts. setPlainText below fires textChanged, which stores the text in
    // m_node: with the old node still there, it would get the new node's note, or an empty one
    // when node is null.
    m_node = node;
    m_info->setPlainText(node ? NodeText::shownDescription(node->GetDescription()) : QString());
    m_notes->setPlainText(node ? node->GetNote() : QString());
    if (node) {
        // A changed description runs this whole slot again, so the note is reloaded and both
        // connections are renewed as well.
        m_descriptionConnection = connect(node, &NodeBase::signal_descriptionChanged, this,
                                          &ProjectTreePan::on_currentNodeChanged);
        // A shown node that is deleted leaves the pane empty.
        m_deletionConnection = connect(node, &NodeBase::aboutToBeDeleted, this,
                                       [this] { on_currentNodeChanged(nullptr); });
    }
}

void ProjectTreePan::on_noteOK_clicked()
{
    if (m_node)
        m_node->SetNote(m_notes->toPlainText());
}

void ProjectTreePan::on_noteCancel_clicked()
{
    m_notes->setPlainText(m_node ? m_node->GetNote() : QString());
}

void ProjectTreePan::on_disableNote()
{
}

// Qt calls this for a connection to any of the pane's signals, so the plot entries follow
// receivers that come and go at run time.
void ProjectTreePan::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    updatePlotEntries();
}

void ProjectTreePan::disconnectNotify(const QMetaMethod& signal)
{
    QWidget::disconnectNotify(signal);
    updatePlotEntries();
}

void ProjectTreePan::updatePlotEntries()
{
    // The tree's plot entries are enabled while someone draws what they ask.
    if (m_view)
        m_view->setPlotEntriesEnabled(isSignalConnected(QMetaMethod::fromSignal(&ProjectTreePan::PlotLine)));
}
