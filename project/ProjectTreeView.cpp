#include "project/ProjectTreeView.h"
#include "project/MethodActionSource.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cmath>

#include "project/DefineRowColRangeDlg.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "projectmodel/NodeKinds.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/io/ProjectFile.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/RangeText.h"
#include "nodes/core/ReportMsg.h"
#include "project/SaveModelToFileDlg.h"
#include "project/SearchNodeDlg.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/settings/nodePreferenceValue.h"

using namespace KVB::Interfaces;

namespace {

QString savePath()
{
    return nodePreferenceValue::Instance()->getBasicSet()->getSavePath();
}

QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// A text cell of the export: quoted (RFC 4180) when it holds the separator,
// a double quote or a line break, so that every reader keeps the columns.
QString textCell(const QString& text, const QString& separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A number cell: the shortest text that reads back to the same double; a
// cell without a number (NaN) is empty, as in the tables.
QString numberCell(double v)
{
    if (std::isnan(v))
        return QString();
    return NodeMatrix::numberText(v);
}

// Lines of the exported table layout, one cell per entry.
struct ExportLayout
{
    int fixedRows = 0;     // label rows + X rows
    int fixedCols = 0;     // name columns + Y columns
    int labelRows = 0;
    int nameCols = 0;
    int rows = 0;
    int cols = 0;
    std::function<QString(int labelRow, int col)> label;
    std::function<double(int xRow, int col)> x;
    std::function<QString(int row, int nameCol)> name;
    std::function<double(int row, int yCol)> y;
    std::function<double(int row, int col)> value;
};

bool writeLayout(const QString& fileName, const QString& sep, const ExportLayout& l, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const int lines = l.fixedRows + l.rows;
    const int cells = l.fixedCols + l.cols;
    for (int t = 0; t < lines; ++t) {
        QString line;
        for (int c = 0; c < cells; ++c) {
            QString cell;
            if (t < l.fixedRows) {
                if (c >= l.fixedCols) {
                    const int j = c - l.fixedCols;
                    cell = t < l.labelRows ? textCell(l.label(t, j), sep) : numberCell(l.x(t - l.labelRows, j));
                }
            } else {
                const int r = t - l.fixedRows;
                if (c < l.nameCols)
                    cell = textCell(l.name(r, c), sep);
                else if (c < l.fixedCols)
                    cell = numberCell(l.y(r, c - l.nameCols));
                else
                    cell = numberCell(l.value(r, c - l.fixedCols));
            }
            line += cell;
            // Every cell but the last value cell of a line is followed by the
            // separator (a line without value cells keeps its last one).
            if (c < cells - 1 || c < l.fixedCols)
                line += sep;
        }
        line += QLatin1Char('\n');
        out << line;
    }
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

ProjectTreeView::ProjectTreeView(QWidget* parent)
    : QTreeView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeView::clicked, this, &ProjectTreeView::on_clicked);
    connect(this, &QTreeView::collapsed, this, &ProjectTreeView::on_collapsed);
    connect(this, &QTreeView::expanded, this, &ProjectTreeView::on_expanded);
}

ProjectTreeModel* ProjectTreeView::treeModel() const
{
    return qobject_cast<ProjectTreeModel*>(model());
}

NodeBase* ProjectTreeView::currentNode() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? static_cast<NodeBase*>(i.internalPointer()) : nullptr;
}

template <class F>
void ProjectTreeView::changeTree(F&& change)
{
    ProjectTreeModel* m = treeModel();
    if (m)
        m->beginResetModel();
    change();
    if (m)
        m->endResetModel();
    collapse_expand_item();
}

// ---------------------------------------------------------------- expansion

void ProjectTreeView::on_expanded(const QModelIndex& index)
{
    if (auto* n = static_cast<NodeBase*>(index.internalPointer()))
        n->setExpanded(true);
}

void ProjectTreeView::on_collapsed(const QModelIndex& index)
{
    if (auto* n = static_cast<NodeBase*>(index.internalPointer()))
        n->setExpanded(false);
}

void ProjectTreeView::collapse_expand_item()
{
    if (!model())
        return;
    try {
        QModelIndex i = model()->index(0, 0);
        while (i.isValid()) {
            if (auto* n = static_cast<NodeBase*>(i.internalPointer()))
                setExpanded(i, n->isExpanded());
            i = indexBelow(i);
        }
    } catch (...) {
    }
}

void ProjectTreeView::reveal(const QModelIndex& index)
{
    for (QModelIndex p = index; p.isValid(); p = p.parent()) {
        expand(p);
        if (auto* n = static_cast<NodeBase*>(p.internalPointer()))
            n->setExpanded(true);
    }
    scrollTo(index);
    setCurrentIndex(index);
}

bool ProjectTreeView::findAndReveal(const QModelIndex& parent, const QString& guid)
{
    ProjectTreeModel* m = treeModel();
    const int rows = m->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        auto* n = static_cast<NodeBase*>(i.internalPointer());
        if (n && n->GetGUID() == guid) {
            reveal(i);
            return true;
        }
    }
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        if (i.isValid() && i.internalPointer() && findAndReveal(i, guid))
            return true;
    }
    return false;
}

void ProjectTreeView::expand_item(const QString& guid)
{
    if (!treeModel() || guid.isEmpty())
        return;
    findAndReveal(QModelIndex(), guid);
}

void ProjectTreeView::edit(const QModelIndex& index)
{
    QTreeView::edit(index);
}

void ProjectTreeView::on_clicked(const QModelIndex& index)
{
    if (index.isValid())
        emit currentNodeChanged(static_cast<NodeBase*>(index.internalPointer()));
}

void ProjectTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.isValid() && current.internalPointer())
        emit currentNodeChanged(static_cast<NodeBase*>(current.internalPointer()));
}

bool ProjectTreeView::openNode(NodeBase* node)
{
    bool opened = false;
    if (node)
        emit signal_openNode(node, opened);
    return opened;
}

void ProjectTreeView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && openNode(currentNode())) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ProjectTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && index.isValid() && index == currentIndex()
        && openNode(static_cast<NodeBase*>(index.internalPointer()))) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- context menu

bool ProjectTreeView::hasReceiver(const char* signal) const
{
    return receivers(signal) > 0;
}

void ProjectTreeView::addPlotMenu(QMenu* menu)
{
    QMenu* plot = menu->addMenu(tr("Plot"));
    struct Entry
    {
        QString text;
        const char* icon;
        void (ProjectTreeView::*slot)();
        int curveType;
    };
    const Entry entries[] = {
        {tr("Line"), "plot_Line.png", &ProjectTreeView::slot_PlotLine, PlotLine},
        {tr("Scatter"), "plot_Scatter.png", &ProjectTreeView::slot_PlotScatter, PlotScatter},
        {tr("Stick"), "plot_Stick.png", &ProjectTreeView::slot_PlotStick, PlotStick},
        {tr("Area"), "plot_Area.png", &ProjectTreeView::slot_PlotArea, PlotArea},
        {tr("Bar"), "plot_Bar.png", &ProjectTreeView::slot_PlotBar, PlotBar},
        {tr("3D Scatter"), "plot_3DScatter.png", &ProjectTreeView::slot_Plot3DScatter, Plot3DScatter},
        {tr("3D Surface"), "plot_3DSurface.png", &ProjectTreeView::slot_Plot3DSurface, Plot3DSurface},
    };
    for (const Entry& e : entries) {
        QAction* a = plot->addAction(resIcon(e.icon), e.text);
        a->setEnabled(m_plotEnabled && m_plotTypes.contains(e.curveType));
        connect(a, &QAction::triggered, this, e.slot);
    }
}

QMenu* ProjectTreeView::createContextMenu(NodeBase* node)
{
    auto* menu = new QMenu;
    if (!node)
        return menu;
    auto add = [menu, this](const QString& text, void (ProjectTreeView::*slot)(), bool enabled = true) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    add(tr("Delete"), &ProjectTreeView::on_action_delete, node->GetDeleteEditAble());
    if (!qobject_cast<NodeProjectFavorites*>(node) && !qobject_cast<NodeFoldProjectFavorites*>(node))
        add(tr("Rename"), &ProjectTreeView::on_action_rename, node->GetNameEditAble());
    add(tr("Search Node"), &ProjectTreeView::on_action_SearchNode);

    const bool ownRoot = node->GetCurrentRootNode() == node;
    if (qobject_cast<NodeModelX*>(node)) {
        if (ownRoot)
            add(tr("Save"), &ProjectTreeView::on_action_SaveThisNode);
        add(tr("Modify Model"), &ProjectTreeView::on_action_modifyModel,
            hasReceiver(SIGNAL(signal_modifyModel(KVB::Interfaces::NodeBase*))));
        // Validation, prediction and transfer of this model.
        if (m_mainWindowLink)
            menu->addActions(m_mainWindowLink->modelActions(node));
    } else if (qobject_cast<NodeFoldProjectFavorites*>(node)) {
        add(tr("Sorted by Name"), &ProjectTreeView::slot_sortFavoriteNode)->setData(QStringLiteral("Sort With Name"));
        add(tr("Sorted by Time"), &ProjectTreeView::slot_sortFavoriteNode)
            ->setData(QStringLiteral("Sort With Create Time"));
    } else if (qobject_cast<NodeMatrixSubSetPlot_3D*>(node)) {
        // Tested before the 2-D plots, whose class the 3-D plots extend.
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        addPlotMenu(menu);
    } else if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(node)) {
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        // The 3-D modes draw no QwtPlot to print.
        const int curveType = plot->getPlotCurveType();
        add(tr("Save as PDF File"), &ProjectTreeView::slot_plotExportToPDF,
            hasReceiver(SIGNAL(signal_plotExportToPDF(KVB::Interfaces::NodeBase*)))
                && curveType != KVB::Interfaces::Plot3DScatter && curveType != KVB::Interfaces::Plot3DSurface);
        if (!plot->isResultPlot() && !plot->isSecondPlot())
            addPlotMenu(menu);
    } else if (qobject_cast<NodeBatchTreatment*>(node)) {
        add(tr("Modify Batch"), &ProjectTreeView::on_action_modifyBatch,
            hasReceiver(SIGNAL(signal_modifyBatch(KVB::Interfaces::NodeBatchTreatment*))));
        add(tr("Apply Batch"), &ProjectTreeView::on_action_applyBatch,
            hasReceiver(SIGNAL(signal_applyBatch(KVB::Interfaces::NodeBatchTreatment*))));
    } else if (qobject_cast<NodeMatrix*>(node) || qobject_cast<NodeMatrixSubSet*>(node)) {
        const bool matrix = qobject_cast<NodeMatrix*>(node) != nullptr;
        if (ownRoot)
            add(tr("Save"), &ProjectTreeView::on_action_SaveThisNode);
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        addMethodMenus(menu);
        addPlotMenu(menu);
        if (matrix)
            add(tr("Add Data"), &ProjectTreeView::slot_addData,
                hasReceiver(SIGNAL(signal_addData(KVB::Interfaces::NodeMatrix*))));
        add(tr("Check Data Invalidity"), &ProjectTreeView::slot_checkData);
        add(tr("Duplicate Data"), &ProjectTreeView::slot_duplicateMatrix);
        add(tr("Save as txt File"), &ProjectTreeView::slot_exportToASCII);
        add(tr("Save as csv File"), &ProjectTreeView::slot_exportToCSV);
        add(tr("Add to Database"), &ProjectTreeView::slot_importToDatabase,
            hasReceiver(SIGNAL(signal_importToDatabase(arma::mat, QStringList, QString, QString, bool))));
        add(tr("Copy Range"), &ProjectTreeView::slot_getRowsColumnsRange);
        if (matrix) {
            add(tr("Paste Range"), &ProjectTreeView::slot_setRowsColumnsRange);
            add(tr("Range Define"), &ProjectTreeView::slot_RangeDefine);
        }
    }
    return menu;
}

void ProjectTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    emit signal_leftMouseClicked();
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !indexAt(event->pos()).isValid() || !current.internalPointer())
        return;
    QMenu* menu = createContextMenu(static_cast<NodeBase*>(current.internalPointer()));
    menu->exec(QCursor::pos());
    delete menu;
}

// ---------------------------------------------------------------- delete, rename, search

void ProjectTreeView::on_action_delete()
{
    NodeBase* node = currentNode();
    if (!node)
        return;
    if (!node->GetDeleteEditAble()) {
        QMessageBox::information(nullptr, QStringLiteral(" "), tr("This Node Cannot be Deleted!"), QMessageBox::Ok);
        return;
    }
    if (QMessageBox::information(nullptr, tr("Warning!"),
                                 tr("Are You Sure to Delete Node ") + node->GetName() + tr(" ?"),
                                 QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    ProjectTreeModel* m = treeModel();
    if (!m)
        return;
    m->beginResetModel();
    // Windows bound to the node or a descendant close on aboutToBeDeleted,
    // which the removal sends while every node is still whole.
    if (NodeBase* parent = node->GetParent()) {
        parent->RemoveChildNode(node);
        emit m->updateNodeInfoDisplayRightNow(nullptr);
        static const QSet<int> emptiedFolders = {NodeType::FolderColSets, NodeType::FolderRowSets,
                                                 NodeType::FolderSubSets,  NodeType::FolderPlots,
                                                 NodeType::FolderCustomPlots, NodeType::FolderBatches,
                                                 NodeType::FolderFavorites};
        if (parent->GetChildren().isEmpty() && emptiedFolders.contains(parent->GetNodeType())) {
            if (NodeBase* grand = parent->GetParent())
                grand->RemoveChildNode(parent);
        }
    } else {
        delete node;
        emit m->updateNodeInfoDisplayRightNow(nullptr);
    }
    m->endResetModel();
    collapse_expand_item();
}

void ProjectTreeView::on_action_rename()
{
    const QModelIndex i = currentIndex();
    if (i.isValid())
        edit(i);
}

void ProjectTreeView::on_action_SearchNode()
{
    ProjectTreeModel* m = treeModel();
    auto* dlg = new SearchNodeDlg(currentNode(), m ? m->rootNode() : nullptr, this);
    dlg->exec();
    dlg->hide();
    delete dlg;
}

// ---------------------------------------------------------------- save a node

void ProjectTreeView::on_action_SaveThisNode()
{
    NodeBase* node = currentNode();
    ProjectTreeModel* m = treeModel();
    if (!node || !m || !m->rootNode())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"),
                                                      savePath() + QStringLiteral("/") + node->GetName()
                                                          + QStringLiteral(".nzk"),
                                                      tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return;

    // A model's validations and predictions go in only when chosen. The
    // question comes before anything is written, so a cancel leaves an
    // existing file as it was.
    std::function<bool(const NodeBase*)> keep;
    if (qobject_cast<NodeModelX*>(node)) {
        bool candidates = false;
        for (NodeBase* c : node->GetChildren())
            candidates = candidates || NodeKinds::isValidation(c) || NodeKinds::isPrediction(c);
        if (candidates) {
            SaveModelToFileDlg dlg(node);
            if (dlg.exec() != QDialog::Accepted)
                return;
            const QStringList chosen = dlg.chosenNames();
            keep = [chosen](const NodeBase* c) {
                if (NodeKinds::isValidation(c) || NodeKinds::isPrediction(c))
                    return chosen.contains(c->GetName());
                return true;
            };
        }
    }

    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(QFileInfo(path).absolutePath());
    setCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    const ProjectFile::Result r = ProjectFile::saveNode(m->rootNode(), node, path, keep);
    setCursor(Qt::ArrowCursor);
    if (!r.ok()) {
        // The second line says why; an earlier file of that name is untouched.
        const QString what = r.status == ProjectFile::Status::CannotCreate ? tr("File Created in Failure.")
                                                                             : tr("File Saved in Failure.");
        QMessageBox::information(this, tr("Errors"), r.message.isEmpty() ? what : what + QLatin1Char('\n') + r.message,
                                 QMessageBox::Ok);
        return;
    }
    ReportMsg::msg(Msg(node->GetName() + tr("File Saved Success."), 0, 0));
}

// ---------------------------------------------------------------- signals to other parts

void ProjectTreeView::on_action_modifyModel()
{
    NodeBase* node = currentNode();
    if (node && treeModel())
        emit signal_modifyModel(node);
}

void ProjectTreeView::on_action_modifyBatch()
{
    if (auto* batch = qobject_cast<NodeBatchTreatment*>(currentNode()))
        emit signal_modifyBatch(batch);
}

void ProjectTreeView::on_action_applyBatch()
{
    if (auto* batch = qobject_cast<NodeBatchTreatment*>(currentNode()))
        emit signal_applyBatch(batch);
}

void ProjectTreeView::slot_PlotLine() { emit plotLine(KVB::Interfaces::PlotLine); }
void ProjectTreeView::slot_PlotScatter() { emit plotLine(KVB::Interfaces::PlotScatter); }
void ProjectTreeView::slot_PlotStick() { emit plotLine(KVB::Interfaces::PlotStick); }
void ProjectTreeView::slot_PlotArea() { emit plotLine(KVB::Interfaces::PlotArea); }
void ProjectTreeView::slot_PlotBar() { emit plotLine(KVB::Interfaces::PlotBar); }
void ProjectTreeView::slot_Plot3DScatter() { emit plotLine(KVB::Interfaces::Plot3DScatter); }
void ProjectTreeView::slot_Plot3DSurface() { emit plotLine(KVB::Interfaces::Plot3DSurface); }
void ProjectTreeView::slot_PlotSpectrogram() { emit plotLine(KVB::Interfaces::PlotImage); }

void ProjectTreeView::slot_addData()
{
    if (auto* matrix = qobject_cast<NodeMatrix*>(currentNode()))
        emit signal_addData(matrix);
}

void ProjectTreeView::slot_importToDatabase()
{
    // The rows of the matrix or subset, as they stand in the node, with the
    // X values of its columns on top when it has an X axis.
    NodeBase* node = currentNode();
    arma::mat data;
    QStringList guids;
    bool hasX = false;
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        const int R = m->getRowGUIDs().size(), C = m->getColGUIDs().size();
        hasX = !m->isX_Empty();
        const arma::uword top = hasX ? 1 : 0;
        data.zeros(arma::uword(R) + top, arma::uword(C));
        if (R > 0 && C > 0)
            data.rows(top, top + R - 1) = *m->getMat();
        if (hasX)
            for (int j = 0; j < C; ++j)
                data(0, arma::uword(j)) = m->getX(0, j);
        guids = m->getRowGUIDs();
    } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
        const int R = s->getRowGUIDs().size(), C = s->getColGUIDs().size();
        NodeMatrix* parent = s->getParentMatrix();
        hasX = parent && !parent->isX_Empty();
        const arma::uword top = hasX ? 1 : 0;
        data.zeros(arma::uword(R) + top, arma::uword(C));
        for (int j = 0; j < C; ++j) {
            if (hasX)
                data(0, arma::uword(j)) = s->getX(0, j);
            for (int i = 0; i < R; ++i)
                data(arma::uword(i) + top, arma::uword(j)) = s->getMatData(i, j);
        }
        guids = s->getRowGUIDs();
    } else {
        return;
    }
    emit signal_importToDatabase(data, guids, QStringLiteral("The Basic Table"), node->GetName(), hasX);
    emit updateBaseDataSignal();
}

void ProjectTreeView::slot_plotExportToPDF()
{
    if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(currentNode()))
        emit signal_plotExportToPDF(plot);
}

// ---------------------------------------------------------------- favourites, duplicate

void ProjectTreeView::slot_addToFavorites()
{
    NodeBase* node = currentNode();
    ProjectTreeModel* m = treeModel();
    if (!node || !m || !m->rootNode())
        return;
    NodeBase* folder = m->rootNode()->GetSubNode(NodeType::FolderFavorites, false);
    if (folder) {
        for (NodeBase* c : folder->GetChildren()) {
            auto* entry = qobject_cast<NodeProjectFavorites*>(c);
            if (entry && entry->getNodeGUID() == node->GetGUID()) {
                QMessageBox::information(nullptr, QStringLiteral(" "), tr("Node Exists already"), QMessageBox::Ok);
                return;
            }
        }
    }
    NodeBase* ancestor = nullptr;
    for (NodeBase* p = node; p; p = p->GetParent())
        if (qobject_cast<NodeMatrix*>(p) || qobject_cast<NodeModelX*>(p) || NodeKinds::isValidation(p)
            || NodeKinds::isPrediction(p))
            ancestor = p;
    changeTree([&] {
        NodeBase* f = m->rootNode()->GetSubNode(NodeType::FolderFavorites, true);
        if (!f)
            return;
        auto* entry = new NodeProjectFavorites(QString(), node, ancestor, nullptr);
        entry->SetDeleteEditAble(true, true);
        f->PushBackChildNode(entry);
    });
}

void ProjectTreeView::slot_sortFavoriteNode()
{
    auto* action = qobject_cast<QAction*>(sender());
    ProjectTreeModel* m = treeModel();
    if (!action || !m || !m->rootNode())
        return;
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(m->rootNode()->GetSubNode(NodeType::FolderFavorites, false));
    if (!folder)
        return;
    const QString order = action->data().toString();
    changeTree([&] {
        if (order == QLatin1String("Sort With Name"))
            folder->sortWithName();
        else if (order == QLatin1String("Sort With Create Time"))
            folder->sortWithCreateTime();
    });
}

void ProjectTreeView::slot_duplicateMatrix()
{
    NodeBase* node = currentNode();
    ProjectTreeModel* m = treeModel();
    if (!node || !m || !m->rootNode())
        return;
    NodeBase* copy = nullptr;
    if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
        copy = subset->Convert2Matrix();
    } else if (auto* ref = qobject_cast<NodeMatrixDataRef*>(node)) {
        copy = ref->Convert2Matrix();
    } else {
        copy = node->Clone();
    }
    if (!copy)
        return;
    copy->SetName(m->rootNode()->AssignNewChildName(copy->GetName(), false));
    changeTree([&] { m->rootNode()->PushBackChildNode(copy); });
    expand_item(copy->GetGUID());
}

// ---------------------------------------------------------------- check data

void ProjectTreeView::slot_checkData()
{
    NodeBase* node = currentNode();
    auto* matrix = qobject_cast<NodeMatrix*>(node);
    auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (!matrix && !subset)
        return;
    // Only NaN and the infinities are illegal, in matrices and sets alike.
    QVector<QPair<int, int>> found;
    if (matrix) {
        if (const arma::mat* values = matrix->getMat()) {
            const arma::mat copy = *values;
            for (arma::uword r = 0; r < copy.n_rows; ++r)
                for (arma::uword c = 0; c < copy.n_cols; ++c)
                    if (!std::isfinite(copy(r, c)))
                        found.append({int(r), int(c)});
        }
    } else {
        const int rows = subset->getRowGUIDs().size();
        const int cols = subset->getColGUIDs().size();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!std::isfinite(subset->getMatData(r, c)))
                    found.append({r, c});
    }
    if (found.isEmpty()) {
        QMessageBox::information(nullptr, tr("Information"), tr("No Illegal Data Found."), QMessageBox::Ok);
        return;
    }
    if (QMessageBox::warning(nullptr, tr("Warning!"), tr("Illegal Data Found. Do you Want to Replace them?"),
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(nullptr, tr("Check Data Invalidity"), tr("Replaced Value"), 0,
                                                 -100000, 100000, 5, &ok,
                                                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                     | Qt::WindowCloseButtonHint);
    if (!ok)
        return;
    if (matrix) {
        matrix->setDiableEmitModifySinale();
        for (const auto& p : found)
            matrix->setMat(p.first, p.second, value);
        matrix->modifyCTabValue(QStringList(), QStringList());
    } else {
        NodeMatrix* parent = subset->getParentMatrix();
        if (!parent)
            return;
        const QStringList rowGUIDs = subset->getRowGUIDs();
        const QStringList colGUIDs = subset->getColGUIDs();
        parent->setDiableEmitModifySinale();
        for (const auto& p : found) {
            const int pr = parent->rowIndexOf(rowGUIDs.at(p.first));
            const int pc = parent->colIndexOf(colGUIDs.at(p.second));
            if (pr >= 0 && pc >= 0)
                parent->setMat(pr, pc, value);
        }
        parent->modifyCTabValue(QStringList(), QStringList());
    }
    QMessageBox::information(nullptr, tr("Check Data Invalidity"), tr("Illegal Data Replaced Success."),
                             QMessageBox::Ok);
}

// ---------------------------------------------------------------- export

bool ProjectTreeView::exportToText(const QString& fileName, const QString& sChar, NodeMatrix* m, QString* error)
{
    if (!m)
        return false;
    ExportLayout l;
    l.fixedRows = m->getFixedRowNum();
    l.fixedCols = m->getFixedColNum();
    l.labelRows = m->getColNames().size();
    l.nameCols = m->getRowNames().size();
    l.rows = m->getMat() ? int(m->getMat()->n_rows) : 0;
    l.cols = m->getMat() ? int(m->getMat()->n_cols) : 0;
    l.label = [m](int t, int j) { return m->getColNames().at(t).value(j); };
    l.x = [m](int t, int j) { return m->getX(t, j); };
    l.name = [m](int r, int i) { return m->getRowNames().at(i).value(r); };
    l.y = [m](int r, int k) { return m->getY(r, k); };
    l.value = [m](int r, int j) { return m->getMat(r, j); };
    return writeLayout(fileName, sChar, l, error);
}

bool ProjectTreeView::exportToText(const QString& fileName, const QString& sChar, NodeMatrixSubSet* s,
                                   QString* error)
{
    NodeMatrix* p = s ? s->getParentMatrix() : nullptr;
    if (!s || !p)
        return false;
    ExportLayout l;
    l.fixedRows = s->getFixedRowNum();
    l.fixedCols = s->getFixedColNum();
    l.labelRows = p->getColNames().size();
    l.nameCols = p->getRowNames().size();
    l.rows = s->getMatRowNum();
    l.cols = s->getMatColNum();
    // Every cell comes from the parent at the set's rows and columns.
    l.label = [s, p](int t, int j) { return p->getColNames().at(t).value(s->parentCol(j)); };
    l.x = [s, p](int t, int j) { return p->getX(t, s->parentCol(j)); };
    l.name = [s, p](int r, int i) { return p->getRowNames().at(i).value(s->parentRow(r)); };
    l.y = [s, p](int r, int k) { return p->getY(s->parentRow(r), k); };
    l.value = [s, p](int r, int j) { return p->getMat(s->parentRow(r), s->parentCol(j)); };
    return writeLayout(fileName, sChar, l, error);
}

void ProjectTreeView::exportCurrent(const QString& filter, const QString& extension, const QString& separator)
{
    NodeBase* node = currentNode();
    auto* matrix = qobject_cast<NodeMatrix*>(node);
    auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (!matrix && !subset)
        return;
    QString proposal = savePath() + QStringLiteral("/");
    if (matrix)
        proposal += matrix->GetName();
    else
        proposal += (subset->getParentMatrix() ? subset->getParentMatrix()->GetName() : QString())
                    + QStringLiteral("_") + subset->GetName();
    QString path = QFileDialog::getSaveFileName(this, tr("Save as"), proposal, filter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    QString error;
    const bool ok = matrix ? exportToText(path, separator, matrix, &error) : exportToText(path, separator, subset, &error);
    if (!ok)
        QMessageBox::information(this, tr("Errors"),
                                 tr("The File \"%1\" Cannot be Written: %2").arg(QDir::toNativeSeparators(path), error),
                                 QMessageBox::Ok);
}

void ProjectTreeView::slot_exportToASCII()
{
    exportCurrent(tr("Txt files (*.txt)"), QStringLiteral(".txt"), QStringLiteral("\t"));
}

void ProjectTreeView::slot_exportToCSV()
{
    exportCurrent(tr("Excel files (*.csv)"), QStringLiteral(".csv"), QStringLiteral(","));
}

// ---------------------------------------------------------------- ranges

void ProjectTreeView::slot_getRowsColumnsRange()
{
    m_copiedRows = m_copiedCols = 0;
    m_rowRanges.clear();
    m_colRanges.clear();
    m_subRanges.clear();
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
    auto counts = [this](NodeMatrix* m) {
        if (m) {
            m_copiedRows = m->getRowGUIDs().size();
            m_copiedCols = m->getColGUIDs().size();
        }
    };
    NodeBase* node = currentNode();
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        counts(m);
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

bool ProjectTreeView::addSet(NodeMatrix* matrix, int folderType, NodeMatrixSubSet* set)
{
    NodeBase* folder = matrix->GetSubNode(folderType, true);
    if (!folder) {
        delete set;
        return false;
    }
    set->SetName(folder->AssignNewChildName(set->GetName(), false));
    folder->PushBackChildNode(set);
    return true;
}

void ProjectTreeView::slot_setRowsColumnsRange()
{
    auto* m = qobject_cast<NodeMatrix*>(currentNode());
    if (!m || (m_rowRanges.isEmpty() && m_colRanges.isEmpty() && m_subRanges.isEmpty()))
        return;
    const int rows = m->getRowGUIDs().size();
    const int cols = m->getColGUIDs().size();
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
    changeTree([&] {
        for (const RangeRecord& r : m_rowRanges) {
            auto* s = new NodeMatrixRowSet(r.name, m, r.rows, nullptr);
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
    for (const QString& guid : created)
        expand_item(guid);
}

void ProjectTreeView::slot_RangeDefine()
{
    NodeBase* node = currentNode();
    auto* m = qobject_cast<NodeMatrix*>(node);
    if (!m)
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            m = s->getParentMatrix();
    if (!m)
        return;
    DefineRowColRangeDlg dlg(m, QString(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString rowText = dlg.rowRangeText().trimmed();
    const QString colText = dlg.colRangeText().trimmed();
    const QString name = dlg.nameText().trimmed();
    if (rowText.isEmpty() && colText.isEmpty())
        return;
    // The dialog refuses bad numbers already; nothing out of range reaches a
    // set even so.
    QVector<int> rows, cols;
    QString error;
    if ((!rowText.isEmpty() && !RangeText::parse(rowText, m->getRowGUIDs().size(), &rows, &error, tr("Row")))
        || (!colText.isEmpty() && !RangeText::parse(colText, m->getColGUIDs().size(), &cols, &error, tr("Column")))) {
        QMessageBox::information(nullptr, tr("Warning!"), error, QMessageBox::Ok);
        return;
    }
    NodeMatrixSubSet* set = nullptr;
    int folder = 0;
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
    const QString guid = set->GetGUID();
    bool added = false;
    changeTree([&] { added = addSet(m, folder, set); });
    if (added)
        expand_item(guid);
}

// ---------------------------------------------------------------- method sub-menus

void ProjectTreeView::addMethodMenus(QMenu* menu)
{
    if (!m_mainWindowLink)
        return;
    QMenu* partition = menu->addMenu(tr("Sample Partition"));
    partition->addActions(m_mainWindowLink->samplePartitionActions());
    QMenu* pretreat = menu->addMenu(tr("Data Pre-processing"));
    pretreat->addActions(m_mainWindowLink->pretreatActions());
    const QList<QAction*> varSel = m_mainWindowLink->varSelActions();
    if (!varSel.isEmpty())
        menu->addMenu(tr("Variable Selection"))->addActions(varSel);
    const QList<QAction*> modeling = m_mainWindowLink->modelingActions();
    if (!modeling.isEmpty())
        menu->addMenu(tr("Modeling"))->addActions(modeling);
}
