/*
 * Keeps the choice of hidden columns of a table view in an XML file with one element per view
 * name. Setting or resetting a model reads the file and hides columns. A toggle in the header menu
 * hides or shows one column, then emits a signal that is connected to the slot rewriting this
 * view's element. Columns are stored by index, so an entry fits a model only while its column
 * order stays the same.
 */
#include "tables/CustomizeTableView.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTextStream>

#include "base/NotDisappearMenu.h"

namespace {
const char* const kFileName = "HideColumnsConfigure.ZKD";
QString g_programFolder;

// An existing file is judged by its own permission, and only when there is none does the folder
// count. A read-only file in a writable folder therefore sends the caller to the user folder.
bool folderWritable(const QString& folder)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(kFileName);
    if (QFileInfo::exists(path))
        return QFileInfo(path).isWritable();
    return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
}
} // namespace

CustomizeTableView::CustomizeTableView(const QString& name, QWidget* parent)
    : QTableView(parent), m_menu(new NotDisappearMenu(nullptr)), m_name(name)
{
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &CustomizeTableView::on_CentTabHHeaderMenu);
    connect(this, &CustomizeTableView::updateConfigureFileSignal, this, &CustomizeTableView::updateConfigureFileSlot);
}

CustomizeTableView::~CustomizeTableView()
{
    // The menu was created without a parent widget, so nothing else deletes it.
    delete m_menu;
}

void CustomizeTableView::setProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

QString CustomizeTableView::configureFilePath()
{
    const QString program = g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
    if (folderWritable(program))
        return program + QLatin1Char('/') + QLatin1String(kFileName);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(user);
    return user + QLatin1Char('/') + QLatin1String(kFileName);
}

void CustomizeTableView::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, &QAbstractItemModel::modelReset, this, &CustomizeTableView::hideColumnsAccordingToConfigureFile);
    QTableView::setModel(model);
    // Has to follow the base call, because the column count is taken from the model now set. With
    // a null model the count is 0 and nothing is hidden.
    hideColumnsAccordingToConfigureFile();
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &CustomizeTableView::hideColumnsAccordingToConfigureFile);
}

void CustomizeTableView::hideColumnsAccordingToConfigureFile()
{
    QFile file(configureFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file is ours but may have been damaged: a limit keeps a huge one
    // from being read whole.
    if (file.size() > 16 * 1024 * 1024)
        return;
    QDomDocument doc;
    if (!doc.setContent(file.readAll()))
        return;
    const QDomElement root = doc.firstChildElement(QStringLiteral("root"));
    const QDomElement mine = root.firstChildElement(m_name);
    if (root.isNull() || mine.isNull())
        return;
    const int columns = model() ? model()->columnCount() : 0;
    // The list ends with a separator: "1;3;" splits into "1", "3" and an empty part, which is
    // skipped. Indexes beyond the current model are ignored. Columns are only hidden here, never
    // shown again.
    for (const QString& part : mine.attribute(QStringLiteral("hideColumnsString")).split(QLatin1Char(';'))) {
        if (part.isEmpty())
            continue;
        const int c = part.toInt();
        if (c >= 0 && c < columns)
            setColumnHidden(c, true);
    }
}

void CustomizeTableView::fillMenu()
{
    m_menu->clear();
    const int n = model() ? model()->columnCount() : 0;
    for (int c = 0; c < n; ++c) {
        QAction* a = m_menu->addAction(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        a->setCheckable(true);
        // Set before the connection below, so that filling the menu does not run
        // on_action_toggled.
        a->setChecked(!isColumnHidden(c));
        connect(a, &QAction::toggled, this, &CustomizeTableView::on_action_toggled);
    }
}

void CustomizeTableView::on_CentTabHHeaderMenu(const QPoint&)
{
    fillMenu();
    m_menu->exec(QCursor::pos());
}

void CustomizeTableView::on_action_toggled(bool checked)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // fillMenu adds one action per column in order, so the action's position is the column index.
    // Adding other entries to the menu would break this.
    const int c = m_menu->actions().indexOf(action);
    if (c < 0)
        return;
    setColumnHidden(c, !checked);
    emit updateConfigureFileSignal();
    if (checked)
        return;
    // After hiding, look for a column that is still visible. If there is none, the column just
    // hidden comes back and the file is written a second time, replacing the state saved above.
    const int n = model() ? model()->columnCount() : 0;
    for (int i = 0; i < n; ++i)
        if (!isColumnHidden(i))
            return;
    setColumnHidden(c, false);
    emit updateConfigureFileSignal();
    // The check mark returns with signals blocked; otherwise toggled would run this slot again and
    // save once more.
    const QSignalBlocker block(action);
    action->setChecked(true);
}

void CustomizeTableView::updateConfigureFileSlot()
{
    const QString path = configureFilePath();
    // The old content must be read before the file is opened below, since Truncate empties it. It
    // is needed to keep the elements of the other views.
    QByteArray old;
    {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly) && in.size() <= 16 * 1024 * 1024)
            old = in.readAll();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return;
    QDomDocument doc(QStringLiteral("HideColumnsConfigure"));
    if (!old.isEmpty()) {
        QDomDocument parsed;
        if (parsed.setContent(old)) {
            doc = parsed;
            QDomElement root = doc.firstChildElement(QStringLiteral("root"));
            const QDomElement mine = root.firstChildElement(m_name);
            // Only this view's old element goes; the new one is appended further down. Content
            // that does not parse is dropped and a new document is begun.
            if (!mine.isNull())
                root.removeChild(mine);
        }
    }
    QDomElement root = doc.firstChildElement(QStringLiteral("root"));
    if (root.isNull()) {
        root = doc.createElement(QStringLiteral("root"));
        doc.appendChild(root);
    }
    // The view's name becomes an XML tag, so it must be valid as an element name.
    QDomElement mine = doc.createElement(m_name);
    root.appendChild(mine);
    QString hidden;
    const int n = model() ? model()->columnCount() : 0;
    for (int c = 0; c < n; ++c)
        if (isColumnHidden(c))
            hidden += QString::number(c) + QLatin1Char(';');
    mine.setAttribute(QStringLiteral("hideColumnsString"), hidden);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 2);
}
