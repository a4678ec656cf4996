#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include "nodes/core/NodeBase.h"
#include "nodes/plot/PlotInterface.h"

class QMainWindow;
class QTabWidget;
class QTextEdit;
class ProjectTreeModel;
class ProjectTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The project pane: the project tree above two pages, "Information" (the
// current node's description, read-only) and "Notes" (the current node's
// note, written into the node at every change). It forwards the tree's plot
// requests under names of its own.
class ProjectTreePan : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectTreePan(QMainWindow* parent = nullptr);

    void setModel(ProjectTreeModel* model);
    // The curve types the receiver of the plot signals draws; the tree
    // enables those of its plot entries.
    void setPlotCurveTypes(const QVector<int>& types);
    ProjectTreeView* treeView() const { return m_view; }
    QTabWidget* tabs() const { return m_tabs; }
    QTextEdit* informationEditor() const { return m_info; }
    QTextEdit* notesEditor() const { return m_notes; }
    KVB::Interfaces::NodeBase* shownNode() const { return m_node; }

signals:
    void PlotLine(KVB::Interfaces::PlotCurveType type);
    void PlotScatter();
    void PlotStick();
    void PlotArea();
    void PlotBar();
    void Plot3DScatter();
    void Plot3DSurface();

public slots:
    void on_currentNodeChanged(KVB::Interfaces::NodeBase* node);
    void on_noteOK_clicked();
    void on_noteCancel_clicked();
    void on_disableNote();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void updatePlotEntries();

    QPointer<ProjectTreeView> m_view;
    QTabWidget* m_tabs = nullptr;
    QTextEdit* m_info = nullptr;
    QWidget* m_notesPage = nullptr;
    QTextEdit* m_notes = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_node;
    QMetaObject::Connection m_descriptionConnection;
    QMetaObject::Connection m_deletionConnection;
};
