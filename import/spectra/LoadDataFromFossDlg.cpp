/*
 * Lists FOSS text files by their descriptions alone and reads the checked ones in full to build
 * the preview or the new matrix. Both previewMatrix and slot_ok go through gather, which reads the
 * files again on each call, drops those that fail a check with a reason, and stacks the rest in
 * the order of checkedPaths. Reasons from the reader pass through m_lastError, which holds only
 * the latest full read and so must be used before the next one.
 */
#include "import/spectra/LoadDataFromFossDlg.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "import/spectra/readers/FossReader.h"
#include "nodes/matrix/NodeMatrix.h"
#include "import/spectra/readers/SpectrumFile.h"

#include <vector>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

LoadDataFromFossDlg::LoadDataFromFossDlg(NodeBase* root, ProjectTreeModel* model)
    : FolderSpectrumImportDlg(root, model, tr("Load Foss File"),
                              {tr("File Name"), tr("Dataset X Number"), tr("Dataset Y Number"),
                               tr("Starting Point of Chemical Coordinate"), tr("End Point of Chemical Coordinate")},
                              {QStringLiteral("*.dat")})
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

bool LoadDataFromFossDlg::readFossFile(QString path, ReadFoss_Result& result)
{
    m_lastError.clear();
    return FossReader::readFossFile(path, result, &m_lastError);
}

bool LoadDataFromFossDlg::readFossFileDescriptionsInfo(QString path, ReadFoss_Result& result)
{
    return FossReader::readFossFileDescriptionsInfo(path, result);
}

bool LoadDataFromFossDlg::addFileRow(const QString& path)
{
    ReadFoss_Result r;
    // No reason is given to leaveOut here, so the base class names the file as unreadable.
    if (!readFossFileDescriptionsInfo(path, r))
        return false;
    appendRow(path, {QString::number(r.xCount), QString::number(r.yCount), realText(r.firstX), realText(r.lastX)});
    return true;
}

LoadDataFromFossDlg::Gathered LoadDataFromFossDlg::gather()
{
    Gathered g;
    // -1 means that no file has been accepted yet. The counts are set only after every check has
    // passed, so a rejected file never becomes the size reference.
    int xCount = -1;
    int yCount = -1;
    // Each file's samples are kept until all files are read and laid out
    // once, so that a large folder is not copied again with every file.
    std::vector<arma::mat> xBlocks, yBlocks;
    quint64 rows = 0;
    for (const QString& path : checkedPaths()) {
        const QString file = QFileInfo(path).fileName();
        ReadFoss_Result r;
        if (!readFossFile(path, r)) {
            g.failed.append(file + QStringLiteral(": ") + m_lastError);
            continue;
        }
        const int samples = r.sampleNames.size();
        if (samples == 0) {
            g.failed.append(file + QStringLiteral(": ") + tr("no samples"));
            continue;
        }
        if (xCount >= 0 && (r.xCount != xCount || r.yCount != yCount)) {
            g.failed.append(file + QStringLiteral(": ") + tr("its size differs from the first file's"));
            continue;
        }
        // With 3 samples of 100 points, xValues must hold exactly 300 values; the matrices built
        // below read that many from the raw pointer.
        if (r.xCount <= 0 || r.xValues.size() != size_t(r.xCount) * size_t(samples)
            || r.yValues.size() != size_t(r.yCount) * size_t(samples)) {
            g.failed.append(file + QStringLiteral(": ") + tr("its values do not add up to its samples"));
            continue;
        }
        // Dividing the limit avoids a product that could overflow; the divisor is at least 1
        // because xCount was checked above.
        if (rows + quint64(samples) > SpectrumFile::MaxValues / quint64(r.xCount + r.yCount)) {
            g.failed.append(file + QStringLiteral(": ") + tr("too many values to import"));
            continue;
        }
        if (xCount < 0) {
            xCount = r.xCount;
            yCount = r.yCount;
            g.axis = evenAxis(r.firstX, r.lastX, r.xCount);
            g.yTitles = r.yNames.toVector();
        }
        // Armadillo fills by column, so 3 samples of 100 points load as 100 x 3 and are turned to
        // 3 x 100, one row per sample.
        xBlocks.push_back(arma::mat(r.xValues.data(), arma::uword(xCount), arma::uword(samples)).t());
        if (yCount > 0)
            yBlocks.push_back(arma::mat(r.yValues.data(), arma::uword(yCount), arma::uword(samples)).t());
        rows += quint64(samples);
        for (const QString& name : r.sampleNames)
            g.names.append(QStringLiteral("(%1)").arg(name));
    }
    if (xBlocks.empty())
        return g;
    // Copies the final row count, so it must stay after the loop. Blocks of 3 and 2 rows fill rows
    // 0-2 and 3-4; none is empty, which keeps the unsigned n_rows - 1 from wrapping.
    auto stack = [rows](const std::vector<arma::mat>& blocks, int columns) {
        arma::mat m(static_cast<arma::uword>(rows), static_cast<arma::uword>(columns));
        arma::uword at = 0;
        for (const arma::mat& b : blocks) {
            m.rows(at, at + b.n_rows - 1) = b;
            at += b.n_rows;
        }
        return m;
    };
    g.data = stack(xBlocks, xCount);
    if (yCount > 0)
        g.y = stack(yBlocks, yCount);
    return g;
}

void LoadDataFromFossDlg::previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed)
{
    const Gathered g = gather();
    names = g.names;
    failed = g.failed;
    // The axis becomes row 0, so 5 samples of 100 points give 6 x 100. Y values are not part of
    // the preview.
    matrix = g.data.is_empty() ? arma::mat() : arma::mat(arma::join_cols(g.axis, g.data));
}

void LoadDataFromFossDlg::slot_ok()
{
    if (checkedPaths().isEmpty())
        return;
    // Calls gather directly because previewMatrix would lose the Y values. Files that failed are
    // reported, and the remaining ones are still imported.
    const Gathered g = gather();
    reportFailures(g.failed);
    if (g.data.is_empty())
        return;
    ImportedMatrixContent content;
    content.data = g.data;
    content.rowNames = {g.names};
    content.rowNamesTitles = {tr("file")};
    content.y = g.y;
    content.yTitles = g.y.is_empty() ? QVector<QString>() : g.yTitles;
    content.x = g.axis;
    content.xTitles = {QStringLiteral("X")};
    landContent(QStringLiteral("new Data"), content);
}
