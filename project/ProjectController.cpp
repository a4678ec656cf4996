/*
 * Carries the current project through new, open, save and close while the project node itself
 * stays the same object. Operations that would drop work first check whether the project is
 * untouched and, if not, ask to save; they go on only when the answer is Ok. Changes to the tree
 * are wrapped in a model reset and followed by treeReset. The file name held here decides whether
 * a save asks for a path, so each operation sets or clears it with care. The recent list lives in
 * the application settings and is read afresh each time.
 */
#include "project/ProjectController.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "algorithms/LogFile.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "project/ProjectKind.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// "%1(%2):  " prefix of the log lines: function and source line.
void logLine(const char* function, int line, const QString& text, KVB::LogLever level)
{
    // The text is appended after the placeholders are filled, so a percent sign in a message or
    // file name is not taken for a placeholder.
    KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ").arg(QLatin1String(function)).arg(line) + text, level);
}

QSettings recentStore()
{
    // QSettings cannot be copied; returning the temporary directly works because C++17 constructs
    // it in place at the caller.
    return QSettings(QStringLiteral("ZK"), QStringLiteral("Lumetrix"));
}

const QString kRecentKey = QStringLiteral("projectList");

// At most this many left-out nodes are listed one per line.
constexpr int kListedNodes = 10;

} // namespace

ProjectController::ProjectController(NodeProject* project, ProjectTreeModel* model, QWidget* dialogParent,
                                     QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_model(model)
    , m_dialogParent(dialogParent)
{
    // Each successful save thus updates the recent list. Opening a file emits no saved signal, so
    // openFile adds its path itself.
    connect(this, &ProjectController::saved, this, &ProjectController::addRecentFile);
}

bool ProjectController::isUntouched() const
{
    // The name is compared in its translated form, the same text that dropToNew sets. The name
    // alone is not enough: a project still called "New Project" counts as touched once it holds a
    // data node, which the loop below detects.
    if (m_project->GetName() != tr("New Project") || !m_fileName.isEmpty())
        return false;
    for (NodeBase* c : m_project->GetChildren())
        if (!qobject_cast<Pattern_NodeProjectInfo*>(c) || !c->GetChildren().isEmpty())
            return false;
    return true;
}

void ProjectController::emptyProject()
{
    m_model->beginResetModel();
    m_project->RemoveAllChildren();
    // The information node was one of the children just removed, so the pointer must not survive
    // them. The project's name and file are left alone here; dropToNew resets those.
    m_info = nullptr;
    m_model->endResetModel();
    emit treeReset();
}

void ProjectController::resetTree()
{
    // Nothing changes between the two calls; the empty reset makes attached views read the whole
    // tree again.
    m_model->beginResetModel();
    m_model->endResetModel();
    emit treeReset();
}

Pattern_NodeProjectInfo* ProjectController::createInfo(const ProjectKind& kind)
{
    m_model->beginResetModel();
    m_info = new Pattern_NodeProjectInfo(tr("Pattern Info"), kind.pattern, kind.modelType, m_project);
    m_model->endResetModel();
    emit treeReset();
    return m_info;
}

int ProjectController::askToSave(bool closing)
{
    const QString text = closing ? tr("Save Changes to the Project \"%1\"?").arg(m_project->GetName())
                                 : tr("Save Changes to the Project\"%1\"?").arg(m_project->GetName());
    const int answer = QMessageBox::information(m_dialogParent, tr("Save Project"), text,
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::NoButton);
    if (answer == QMessageBox::Cancel)
        return QMessageBox::Cancel;
    if (answer == QMessageBox::Yes) {
        // A save that did not happen (cancelled, or the file could not be
        // written) must not let the project be dropped.
        if (saveProject() != QMessageBox::Ok)
            return QMessageBox::Cancel;
    }
    // Reached after a completed save and also after No: in both cases the caller may drop the
    // project.
    return QMessageBox::Ok;
}

// Brings back the state that isUntouched recognizes: no children, the default name and no file. It
// emits neither aboutToDrop nor dropped; that is left to the callers.
void ProjectController::dropToNew()
{
    emptyProject();
    m_project->SetName(tr("New Project"));
    m_fileName.clear();
}

int ProjectController::newProject(const ProjectKind* kind)
{
    if (isUntouched())
        return QMessageBox::Ok;
    if (askToSave(false) != QMessageBox::Ok)
        return QMessageBox::Cancel;
    emit aboutToDrop();
    dropToNew();
    if (kind)
        createInfo(*kind);
    return QMessageBox::Ok;
}

int ProjectController::closeProject()
{
    if (isUntouched())
        return QMessageBox::Ok;
    // Every project that differs from an untouched one may hold work (a
    // model file opened for validation holds no top-level matrix).
    if (askToSave(false) != QMessageBox::Ok)
        return QMessageBox::Cancel;
    // The order matters to listeners: at aboutToDrop the nodes still exist and windows can let go
    // of them; at dropped the project is already empty, renamed and without a file.
    emit aboutToDrop();
    dropToNew();
    emit dropped();
    return QMessageBox::Ok;
}

int ProjectController::saveProject()
{
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    QString path = m_fileName;
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(m_dialogParent, tr("Save File"),
                                            basic->getSavePath() + QStringLiteral("/") + m_project->GetName()
                                                + QStringLiteral(".nzk"),
                                            tr("Project File (*.nzk)"));
        // Cancelling the dialog leaves the name, the file and the remembered folder as they were.
        if (path.isEmpty())
            return QMessageBox::Cancel;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Handles pending events, such as repainting where the file dialog was, before the save blocks
    // the event loop.
    QCoreApplication::processEvents();
    const ProjectFile::Result r = ProjectFile::save(m_project, path);
    // Restored before the result is examined, so that a failure box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!r.ok()) {
        // The previous file, if any, is untouched: the project file is only
        // replaced once every byte of the new one is written and read back.
        logLine("ProjectController::saveProject", __LINE__, r.message, KVB::LogError);
        QMessageBox::information(m_dialogParent, tr("Errors"), saveFailureText(r), QMessageBox::Ok);
        return QMessageBox::Abort;
    }
    m_model->beginResetModel();
    // The project takes the file's name without its last suffix: "run.v2.nzk" gives "run.v2". The
    // rename sits inside a model reset so that views show the new name.
    m_project->SetName(QFileInfo(path).completeBaseName());
    m_model->endResetModel();
    emit treeReset();
    // Set only after the write succeeded. Slots on treeReset above still see the old file name,
    // those on saved below see the new one.
    m_fileName = path;
    emit statusMessage(tr("File Saved Success."));
    emit saved(path);
    basic->setSavePath(QFileInfo(path).absolutePath());
    return QMessageBox::Ok;
}

QString ProjectController::saveFailureText(const ProjectFile::Result& r)
{
    const QString what = r.status == ProjectFile::Status::CannotCreate ? tr("File Created in Failure.")
                                                                         : tr("File Saved in Failure.");
    // A full disk gets a fixed translated text in place of the message in the result. Any other
    // failure shows that message under the first line, or the first line alone if the message is
    // empty.
    if (r.status == ProjectFile::Status::NoSpace)
        return what + QLatin1Char('\n') + tr("No space left on the device.");
    return r.message.isEmpty() ? what : what + QLatin1Char('\n') + r.message;
}

int ProjectController::saveProjectAs()
{
    const QString path = QFileDialog::getSaveFileName(
        m_dialogParent, tr("Save File"),
        nodePreferenceValue::Instance()->getBasicSet()->getSavePath() + QStringLiteral("/") + m_project->GetName()
            + QStringLiteral(".nzk"),
        tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return QMessageBox::Cancel;
    const QString previous = m_fileName;
    // Setting the file first makes saveProject skip its own dialog and write here. If the save
    // fails, the old file is put back, so a later plain save does not go to the path that failed.
    m_fileName = path;
    const int result = saveProject();
    if (result != QMessageBox::Ok)
        m_fileName = previous;
    return result;
}

int ProjectController::readProjectFile(const QString& path, const char* function)
{
    // The file is read into a fresh tree first; the project takes it over
    // only when the whole file was read.
    m_model->beginResetModel();
    const ProjectFile::Result r = ProjectFile::open(m_project, path);
    if (r.ok())
        m_project->SetName(QFileInfo(path).completeBaseName());
    m_model->endResetModel();
    emit treeReset();
    // Kept beyond this call because openFile decides from it whether the project may keep the path
    // as its file.
    m_leftOut = r.leftOut;
    switch (r.status) {
    case ProjectFile::Status::Ok:
        emit statusMessage(tr("File Opened Success."));
        if (!r.renewedGUIDs.isEmpty())
            warnRenewed(r.renewedGUIDs, function);
        if (!r.leftOut.isEmpty())
            warnLeftOut(r.leftOut, function);
        return QMessageBox::Ok;
    case ProjectFile::Status::CannotOpen:
        emit statusMessage(tr("File Opened in Failure!"));
        return QMessageBox::Abort;
    case ProjectFile::Status::InvalidFormat:
        logLine(function, __LINE__, r.message, KVB::LogError);
        emit statusMessage(tr("Invalid File Format"));
        QMessageBox::warning(m_dialogParent, tr("Warning!"),
                             tr("Invalid File Format") + QLatin1Char('\n') + r.message);
        return QMessageBox::Abort;
    case ProjectFile::Status::OutOfMemory:
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!"));
        // The extra codes are negative and so cannot collide with the QMessageBox button values,
        // which are positive.
        return -4;
    default:
        QMessageBox::warning(nullptr, tr("Warning!"),
                             tr("Calculate failed!") + QStringLiteral("\n\nexception in %1():  %2")
                                                           .arg(QLatin1String(function), r.message));
        return -1;
    }
}

void ProjectController::warnLeftOut(const QStringList& nodes, const char* function)
{
    // The log receives every node, the box only the first ten: with 13 nodes it shows ten lines
    // and "... and 3 more".
    for (const QString& n : nodes)
        logLine(function, __LINE__, n, KVB::LogError);
    QStringList lines = nodes.mid(0, kListedNodes);
    if (nodes.size() > kListedNodes)
        lines << tr("... and %1 more").arg(nodes.size() - kListedNodes);
    QMessageBox::warning(m_dialogParent, tr("Warning!"),
                         tr("These nodes could not be read and were left out:") + QLatin1Char('\n')
                             + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')
                             + tr("The file still holds them: the project is saved only under a name you choose."));
}

void ProjectController::warnRenewed(const QStringList& nodes, const char* function)
{
    // Logged as information and not as an error, since these nodes were read and only their
    // identifier changed.
    for (const QString& n : nodes)
        logLine(function, __LINE__, QStringLiteral("GUID renewed: ") + n, KVB::LogInfo);
    QStringList lines = nodes.mid(0, kListedNodes);
    if (nodes.size() > kListedNodes)
        lines << tr("... and %1 more").arg(nodes.size() - kListedNodes);
    QMessageBox::warning(m_dialogParent, tr("Warning!"),
                         tr("These nodes shared their identifier with another node and were given one of their own:")
                             + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

int ProjectController::openFile(const QString& file)
{
    const int closed = closeProject();
    if (closed != QMessageBox::Ok)
        return closed;
    if (file.isEmpty())
        return QMessageBox::Cancel;
    // A path relative to the folder the program was started in (the command
    // line) must still name the file after the folder changes.
    const QString path = QFileInfo(file).absoluteFilePath();
    // Needed even after closeProject, which returns Ok for an untouched project without emptying
    // it; such a project can still hold an information node that would sit beside the one from the
    // file.
    emptyProject();
    const int read = readProjectFile(path, "ProjectController::openFile");
    if (read != QMessageBox::Ok)
        return read;
    // A project read without some of its nodes never writes over the file
    // that still holds them: saving asks for a file.
    m_fileName = m_leftOut.isEmpty() ? path : QString();
    // Emptying cleared this pointer, so it is looked up again in the tree just read. It stays null
    // when the file has no information node.
    m_info = qobject_cast<Pattern_NodeProjectInfo*>(m_project->GetSubNode(NodeType::ProjectInfo, true));
    addRecentFile(path);
    return QMessageBox::Ok;
}

QString ProjectController::askProjectFile()
{
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(m_dialogParent, tr("Open File"),
                                                      basic->getOpenPath() + QStringLiteral("/"),
                                                      tr("Project File (*.nzk)"));
    // Only a real choice moves the remembered folder; only the folder is stored, not the file.
    if (!path.isEmpty())
        basic->setOpenPath(QFileInfo(path).absolutePath());
    return path;
}

int ProjectController::openModel(int pattern)
{
    // The question and the file dialog both come before anything is emptied, so cancelling either
    // keeps the current project in place. This differs from openFile, which closes the project
    // first.
    if (!isUntouched() && askToSave(false) != QMessageBox::Ok)
        return QMessageBox::Cancel;
    const QString path = askProjectFile();
    if (path.isEmpty())
        return QMessageBox::Cancel;
    emptyProject();
    const int read = readProjectFile(path, "ProjectController::openModel");
    if (read != QMessageBox::Ok)
        return read;
    // The validation or prediction project made from the model is not the
    // model's project: it has no file until the user chooses one, so saving
    // it can never write over the model's file. It keeps the file's name.
    m_fileName.clear();

    int result = QMessageBox::Ok;
    m_info = qobject_cast<Pattern_NodeProjectInfo*>(m_project->GetSubNode(NodeType::ProjectInfo, true));
    const bool classification = pattern == Pattern_NodeProjectInfo::PatternValidationClassification
                                || pattern == Pattern_NodeProjectInfo::PatternPredictionClassification;
    const bool regression = pattern == Pattern_NodeProjectInfo::PatternValidationRegression
                            || pattern == Pattern_NodeProjectInfo::PatternPredictionRegression;
    // The missing information node must be tested first, because the later conditions read from
    // it. A pattern that belongs to neither group skips the two kind checks but still needs the
    // information node and the model.
    if (!m_info) {
        result = -2;
    } else if (classification && m_info->getProject_Pattern() != Pattern_NodeProjectInfo::PatternClassification) {
        QMessageBox::warning(nullptr, tr("Warring"), tr("This is not a classification model"));
        result = -3;
    } else if (regression && m_info->getProject_Pattern() != Pattern_NodeProjectInfo::PatternRegression) {
        QMessageBox::warning(nullptr, tr("Warring"), tr("This is not a regression model"));
        result = -3;
    } else if (!m_project->GetSubNode(m_info->getModelingType(), false)) {
        QMessageBox::warning(nullptr, tr("Warring"), tr("This model has not yet been completed"));
        result = -4;
    }
    if (result == QMessageBox::Ok) {
        // The new pattern is written only after the checks, since they compare against the pattern
        // stored in the file.
        m_info->setProject_Pattern(pattern);
        return QMessageBox::Ok;
    }
    // The refused file has already filled the tree and given the project its name, so both are
    // undone.
    dropToNew();
    emit dropped();
    return result;
}

QStringList ProjectController::recentFiles() const
{
    return recentStore().value(kRecentKey).toStringList();
}

void ProjectController::addRecentFile(const QString& file)
{
    // The list is read from any folder: its paths are absolute.
    const QString path = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    QStringList list = recentFiles();
    // Taking the path out before putting it in front moves a known file up instead of listing it
    // twice: adding b to a, b, c gives b, a, c.
    list.removeOne(path);
    list.prepend(path);
    recentStore().setValue(kRecentKey, list);
    emit recentFilesChanged(list);
}

void ProjectController::removeRecentFile(const QString& path)
{
    QStringList list = recentFiles();
    // Settings are written and the signal sent only if an entry was removed. The path is compared
    // as given, so it must be in the absolute form the list stores.
    if (list.removeOne(path)) {
        recentStore().setValue(kRecentKey, list);
        emit recentFilesChanged(list);
    }
}
