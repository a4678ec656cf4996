#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <functional>

class ProjectTreeModel;

namespace KVB {
namespace Interfaces {
class NodeProject;
}
} // namespace KVB

// The kinds of data file the file-type chooser offers, in its order.
namespace DataFileType {
constexpr int Excel = 0;
constexpr int Ascii = 1;
constexpr int Matlab = 2;
constexpr int Spc = 3;
constexpr int Spa = 4;
constexpr int Jcamp = 5;
constexpr int Foss = 6;
} // namespace DataFileType

// What an import needs of the program around it.
struct ImportRequest
{
    KVB::Interfaces::NodeProject* project = nullptr;
    ProjectTreeModel* treeModel = nullptr;
    // Asks the user for one file (caption, filter); empty when cancelled.
    std::function<QString(const QString& caption, const QString& filter)> chooseFile;
    // Told the GUID of the matrix an import added.
    std::function<void(const QString& guid)> landed;
};

// Which dialog imports which kind of file: one launcher per file type,
// filled by registerImportFormats. A launcher runs its dialog modally and
// returns its result (QDialog::Accepted when data came in), or -1 when the
// user chose no file.
class ImportFormatRegistry
{
    Q_DECLARE_TR_FUNCTIONS(ImportFormatRegistry)
public:
    using Launcher = std::function<int(const ImportRequest&)>;

    static ImportFormatRegistry& instance();

    void add(int fileType, Launcher launcher);
    bool has(int fileType) const;
    // -1 for a file type nobody registered.
    int run(int fileType, const ImportRequest& request) const;

private:
    QHash<int, Launcher> m_launchers;
};

// Adds the table, MATLAB and spectrum folder imports of the chooser.
void registerImportFormats(ImportFormatRegistry& registry);
