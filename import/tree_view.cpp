#include "import/tree_view.h"

#include "nodes/settings/nodePreferenceValue.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The files a folder import takes. QDir matches name filters without regard
// to case unless told otherwise, so b.SPC is listed with c.spc.
QStringList treeViewImportableFilters()
{
    return {QStringLiteral("*.txt"), QStringLiteral("*.cdf"), QStringLiteral("*.csv"),
            QStringLiteral("*.xls"), QStringLiteral("*.xlsx"), QStringLiteral("*.spc")};
}

// A typed text that names no place on the file system: a lone colon, a bare
// drive letter, or a path into the program's resources (":/...").
bool treeViewIgnoredPath(const QString& path)
{
    return path == QLatin1String("F:") || path.startsWith(QLatin1Char(':'));
}

} // namespace

tree_view::tree_view() : QTreeView(nullptr)
{
    m_model = new QFileSystemModel(this);
    m_fileList = new QTreeWidget;
    m_fileList->setColumnCount(1);
    m_model->setFilter(QDir::Drives | QDir::AllDirs | QDir::NoDotAndDotDot);
    // Connected before the view's selection model, which moves the current
    // index when the current row goes: such a move is the model's, not the
    // user's.
    auto begin = [this] { ++m_modelChanging; };
    auto end = [this] {
        m_modelChanging = std::max(0, m_modelChanging - 1);
        keepListedFolder();
    };
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, end);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, end);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, end);
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, end);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(m_model, &QAbstractItemModel::modelReset, this, end);

    // The empty root path lists the top of the file system (the drives).
    setModel(m_model);
    m_model->setRootPath(QString());
    setRootIndex(m_model->index(QString()));

    setSortingEnabled(true);
    hideColumn(1);
    hideColumn(2);
    hideColumn(3);
    setColumnWidth(0, 300);
    horizontalScrollBar()->setValue(300);

    locatePath(KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->getOpenPath());

    connect(m_fileList.data(), &QTreeWidget::itemChanged, this, &tree_view::updateChildStatus);
}

tree_view::~tree_view()
{
    if (m_fileList && !m_fileList->parent())
        delete m_fileList.data();
}

QString tree_view::currentFilePath() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

QTreeWidget* tree_view::fileList() const
{
    return m_fileList.data();
}

void tree_view::locatePath(const QString& path)
{
    // index() makes the nodes down to an existing path at once, without
    // waiting for the model's background listing; a path that does not exist
    // resolves as far as its existing part.
    setCurrentIndex(m_model->index(path));
    const QModelIndex current = currentIndex();
    QModelIndexList ancestors;
    for (QModelIndex up = current.parent(); up.isValid(); up = up.parent())
        ancestors.prepend(up);
    for (const QModelIndex& index : ancestors)
        expand(index);
    if (current.isValid())
        scrollTo(current);
}

void tree_view::keepListedFolder()
{
    if (m_modelChanging > 0 || m_listedFolder.isEmpty() || currentFilePath() == m_listedFolder
        || !QFileInfo(m_listedFolder).isDir())
        return;
    const QModelIndex listed = m_model->index(m_listedFolder);
    if (listed.isValid())
        setCurrentIndex(listed);     // the listed folder again: no change (below)
}

void tree_view::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // The model's own move while it changes its rows: the listed folder is
    // made current again once the change is over.
    if (m_modelChanging > 0 && !m_listedFolder.isEmpty())
        return;
    const QString path = current.isValid() ? m_model->filePath(current) : QString();
    // The model can report the folder already listed as new again, from
    // another row, while it sorts the entries its background listing brings
    // in (a busy parent folder): that is no move, and the files the user
    // ticked stay ticked.
    if (!path.isEmpty() && path == m_listedFolder)
        return;
    emit currentDirChanged(path);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    const QDir folder(path);
    KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->setOpenPath(folder.absolutePath());
    rebuildFileList(path);
}

void tree_view::rebuildFileList(const QString& path)
{
    m_listedFolder = path;
    const QDir folder(path);
    QStringList suffixes;
    QList<QFileInfo> files;
    const QFileInfoList entries = folder.entryInfoList(treeViewImportableFilters(), QDir::Files, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == QLatin1String(".") || entry.fileName() == QLatin1String(".."))
            continue;
        files.append(entry);
        const QString suffix = entry.suffix().toLower();
        if (!suffixes.contains(suffix))
            suffixes.append(suffix);
    }

    m_fileList->clear();
    m_fileList->setHeaderLabel(folder.dirName());

    // The items are filled before they join the list, so building it sends
    // no itemChanged.
    QList<QTreeWidgetItem*> groups;
    for (const QString& suffix : suffixes) {
        auto* group = new QTreeWidgetItem(QStringList(suffix));
        group->setFlags(group->flags() | Qt::ItemIsUserCheckable);
        group->setCheckState(0, Qt::Unchecked);
        for (const QFileInfo& file : files) {
            if (file.suffix().toLower() != suffix)
                continue;
            auto* item = new QTreeWidgetItem(group, QStringList(file.fileName()));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
            item->setData(0, Qt::UserRole, file.absoluteFilePath());
        }
        groups.append(group);
    }
    m_fileList->addTopLevelItems(groups);
}

void tree_view::updateChildStatus(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    const Qt::CheckState state = item->checkState(0);
    if (QTreeWidgetItem* group = item->parent()) {
        if (state == Qt::Checked && group->checkState(0) == Qt::Unchecked) {
            group->setCheckState(0, Qt::Checked);
        } else if (state == Qt::Unchecked && group->checkState(0) == Qt::Checked) {
            for (int i = 0; i < group->childCount(); ++i)
                if (group->child(i) != item && group->child(i)->checkState(0) == Qt::Checked)
                    return;
            group->setCheckState(0, Qt::Unchecked);
        }
        return;
    }
    int checked = 0;
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->checkState(0) == Qt::Checked)
            ++checked;
    // Each change below comes back here for the file, which leaves the
    // group as it is.
    if (state == Qt::Checked && checked == 0) {
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->checkState(0) == Qt::Unchecked)
                item->child(i)->setCheckState(0, Qt::Checked);
    } else if (state == Qt::Unchecked && checked > 0) {
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->checkState(0) == Qt::Checked)
                item->child(i)->setCheckState(0, Qt::Unchecked);
    }
}

void tree_view::filePathChanged(QString path)
{
    if (treeViewIgnoredPath(path))
        return;
    const QFileInfo info(path);
    if (info.isFile()) {
        const QString suffix = info.suffix().toLower();
        const QString name = info.fileName();
        const QString folder = info.absolutePath();
        if (currentFilePath() != folder) {
            emit currentDirChanged(folder);
            locatePath(folder);
        }
        for (int g = 0; g < m_fileList->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = m_fileList->topLevelItem(g);
            if (group->text(0) != suffix)
                continue;
            for (int i = 0; i < group->childCount(); ++i) {
                if (group->child(i)->text(0) == name) {
                    group->child(i)->setCheckState(0, Qt::Checked);
                    group->setExpanded(true);
                    break;
                }
            }
        }
    } else if (info.isDir()) {
        QString folder = info.absoluteFilePath();
        // A root ("/") keeps its slash.
        if (folder.endsWith(QLatin1Char('/')) && folder.count(QLatin1Char('/')) >= 2)
            folder.chop(1);
        if (currentFilePath() != folder) {
            emit currentDirChanged(folder);
            locatePath(folder);
        }
    }
}
