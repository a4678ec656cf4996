#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "nodes/io/ProjectFile.h"

class QWidget;
class ProjectTreeModel;
struct ProjectKind;

namespace KVB {
namespace Interfaces {
class NodeProject;
class Pattern_NodeProjectInfo;
} // namespace Interfaces
} // namespace KVB

// The life cycle of the one current project: new, open (a project, or a
// model for validation or prediction), save, save as, close, and the list of
// recent projects. The project node is emptied and refilled, never replaced,
// so the tree model and every window keep pointing at it.
//
// Results are QMessageBox standard-button codes: Ok done, Cancel the user
// cancelled (or a save that did not happen), Abort a file that cannot be
// created, opened or parsed; reading adds -4 (out of memory) and -1 (other
// failure); opening a model adds -2 (no project information), -3 (the model
// is of the other pattern) and -4 (the model is not built yet).
//
// The window that shows the project reacts to the signals: treeReset after
// the tree was rebuilt, aboutToDrop before the nodes go (close the windows
// that show them), dropped once the project is the empty new one,
// statusMessage for the status bar.
class ProjectController : public QObject
{
    Q_OBJECT
public:
    ProjectController(KVB::Interfaces::NodeProject* project, ProjectTreeModel* model, QWidget* dialogParent,
                      QObject* parent = nullptr);

    KVB::Interfaces::NodeProject* project() const { return m_project; }
    KVB::Interfaces::Pattern_NodeProjectInfo* info() const { return m_info; }
    QString fileName() const { return m_fileName; }

    // Whether the project is the untouched new one: named "New Project",
    // never saved or read, holding at most its information node without
    // step nodes.
    bool isUntouched() const;
    // Removes every node inside a model reset and forgets the information node.
    void emptyProject();
    // Rebuilds the tree view of the project.
    void resetTree();
    // Adds a new information node of the kind to the project.
    KVB::Interfaces::Pattern_NodeProjectInfo* createInfo(const ProjectKind& kind);

    // Asks whether to save the changes (Yes/No/Cancel); Cancel when the
    // caller must stop, which includes a save that did not happen.
    int askToSave(bool closing);
    // Empties the project to a new one, asking to save first unless it is
    // untouched; with a kind, the new one gets an information node of it.
    int newProject(const ProjectKind* kind);
    // Asks to save, then drops the project (nothing happens to an untouched one).
    int closeProject();
    // Saves to the project's file, asking for one when it has none.
    int saveProject();
    int saveProjectAs();
    // Reads a project file in place of the project (after closing the
    // current one); the file becomes the project's file and the first of
    // the recent list. A file refused as a whole shows why in a warning
    // box; nodes left out of a file that opened are listed in one, and that
    // project gets no file (saving asks for one); nodes that were given a new
    // GUID (they shared one with another node) are listed in one too.
    int openFile(const QString& path);
    // Asks for a project file and opens it as the model of a validation or
    // prediction project of the pattern (3 to 6): it must be a finished
    // model of the matching kind, otherwise the project is dropped again.
    // The new project is named after the file but has no file of its own:
    // its first save asks for one.
    int openModel(int pattern);
    // Asks for a project file to open; empty when cancelled.
    QString askProjectFile();

    // The text of the box that says a save failed: what failed, then why.
    static QString saveFailureText(const KVB::Interfaces::ProjectFile::Result& result);

    // The recent projects, newest first, with absolute paths.
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

signals:
    void treeReset();
    void aboutToDrop();
    void dropped();
    void saved(const QString& path);
    void recentFilesChanged(const QStringList& files);
    void statusMessage(const QString& text);

private:
    // Reads path into the emptied project; fills status messages and
    // message boxes. function names the caller in the log.
    int readProjectFile(const QString& path, const char* function);
    void warnLeftOut(const QStringList& nodes, const char* function);
    void warnRenewed(const QStringList& nodes, const char* function);
    void dropToNew();

    KVB::Interfaces::NodeProject* m_project;
    ProjectTreeModel* m_model;
    QWidget* m_dialogParent;
    KVB::Interfaces::Pattern_NodeProjectInfo* m_info = nullptr;
    QString m_fileName;
    QStringList m_leftOut;   // nodes the last read left out
};
