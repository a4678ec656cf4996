/*
 * Lists the *.spa files of a folder with their point counts and axis ends, and builds one matrix
 * from the checked ones: row 0 holds the X axis and each further row one spectrum. File reads go
 * through readspaFile, which leaves the reason of a failure in m_lastError; callers must use it
 * before the next read clears it. On import, the gathered content is handed to landContent under
 * the name of the first checked file.
 */
#include "import/spectra/loadDataFromSpaDlg.h"

#include <QFileInfo>
#include <QPushButton>

#include "nodes/matrix/NodeMatrix.h"
#include "import/spectra/readers/SpaReader.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

loadDataFromSpaDlg::loadDataFromSpaDlg(NodeBase* root, ProjectTreeModel* model)
    : FolderSpectrumImportDlg(root, model, tr("Load SPA File"),
                              countedFileColumns(),
                              {QStringLiteral("*.spa")})
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

bool loadDataFromSpaDlg::readspaFile(QString strFile, ReadSpa_Result& ret)
{
    m_lastError.clear();
    return SpaReader::readspaFile(strFile, ret, &m_lastError);
}

bool loadDataFromSpaDlg::addFileRow(const QString& path)
{
    ReadSpa_Result r;
    if (!readspaFile(path, r)) {
        leaveOut(path, m_lastError);
        return false;
    }
    appendRow(path, {QString::number(r.pointCount), QString::number(r.pointCount), QStringLiteral("0"),
                     realText(double(r.firstX)), realText(double(r.lastX))});
    return true;
}

void loadDataFromSpaDlg::previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed)
{
    matrix.reset();
    names.clear();
    failed.clear();
    // The spectra are kept until all files are read and laid out once, so
    // that a large folder is not copied again with every file.
    arma::rowvec axis;
    std::vector<arma::rowvec> spectra;
    for (const QString& path : checkedPaths()) {
        const QString file = QFileInfo(path).fileName();
        ReadSpa_Result r;
        if (!readspaFile(path, r)) {
            failed.append(file + QStringLiteral(": ") + m_lastError);
            continue;
        }
        if (r.y.n_elem == 0 || r.x.n_elem != r.y.n_elem) {
            failed.append(file + QStringLiteral(": ") + tr("its axis and its values differ in length"));
            continue;
        }
        // The first usable file fixes the axis. Later files are compared with it by point count
        // only, and their own X values are not kept.
        if (spectra.empty()) {
            axis = r.x.t();
        } else if (r.y.n_elem != axis.n_elem) {
            failed.append(file + QStringLiteral(": ") + tr("its point count differs from the first file's"));
            continue;
        }
        spectra.push_back(r.y.t());
        // The number counts accepted spectra, not files: if the second of three files fails, the
        // third gets "(2)".
        names.append(file + QStringLiteral("(%1)").arg(names.size() + 1));
    }
    if (spectra.empty())
        return;
    // One row more than there are spectra, for the axis: three spectra of 1000 points give 4 x
    // 1000.
    matrix.set_size(spectra.size() + 1, axis.n_elem);
    matrix.row(0) = axis;
    for (size_t i = 0; i < spectra.size(); ++i)
        matrix.row(arma::uword(i) + 1) = spectra[i];
}

void loadDataFromSpaDlg::slot_ok()
{
    const QStringList paths = checkedPaths();
    if (paths.isEmpty())
        return;
    ImportedMatrixContent content;
    if (!gatherForImport(content, tr("Warning!")))
        return;
    landContent(QFileInfo(paths.first()).fileName(), content);
}
