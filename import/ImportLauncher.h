#pragma once

#include <QObject>
#include <QString>

class QWidget;
class ProjectTreeModel;

namespace KVB {
namespace Interfaces {
class NodeProject;
}
} // namespace KVB

// Starts the imports of data files into the project: the file-type chooser,
// one file type through ImportFormatRegistry, and the single-type entries
// (text and Excel tables through the simple load-mode dialogs, the JCAMP-DX
// check). Every matrix an import adds is announced through landed.
class ImportLauncher : public QObject
{
    Q_OBJECT
public:
    ImportLauncher(KVB::Interfaces::NodeProject* project, ProjectTreeModel* model, QWidget* dialogParent,
                   QObject* parent = nullptr);

    // Opens the file-type chooser and the chosen import: 1 when a matrix was
    // added, 0 when the chooser or the import was cancelled, -1 when no file
    // was chosen.
    int chooseAndImport();
    // Runs the import of a file type of the chooser (DataFileType): 1 when a
    // matrix was added, 0 when the import was cancelled, -1 when no file was
    // chosen or the type is unknown.
    int importFileType(int fileType);
    void importAsciiTable();
    void importExcelTable();
    // Checks a chosen JCAMP-DX file for a single title; adds nothing.
    void checkJcampDx();

    // Asks for one data file; stores its folder as the last open folder.
    QString chooseDataFile(const QString& caption, const QString& filter);

signals:
    void landed(const QString& guid);

private:
    KVB::Interfaces::NodeProject* m_project;
    ProjectTreeModel* m_model;
    QWidget* m_dialogParent;
};
