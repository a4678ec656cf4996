#include "import/spectra/LoadDataFromJcampDlg.h"

#include "algorithms/AxisEquality.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "import/spectra/readers/JcampReader.h"
#include "nodes/matrix/NodeMatrix.h"
#include "import/spectra/readers/SpectrumFile.h"
#include "import/spectra/readers/interpolateFolderData.h"

LoadDataFromJcampDlg::LoadDataFromJcampDlg(KVB::Interfaces::NodeBase* root, ProjectTreeModel* model)
    : FolderSpectrumImportDlg(root, model, tr("Load JCAMP-DX Files"),
                              {tr("File Name"), tr("Sample Number"), tr("Dataset X Number"),
                               tr("Starting Point of Chemical Coordinate"), tr("End Point of Chemical Coordinate")},
                              {QStringLiteral("*.jdx"), QStringLiteral("*.dx"), QStringLiteral("*.jcm")})
{
    encodingCombo = new QComboBox(this);
    encodingCombo->addItems({tr("ANSI"), tr("UTF-8"), tr("UTF-8 without BOM")});
    // The encoding row sits just above the message row.
    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(new QLabel(tr("Encoded Model"), this));
    encodingRow->addWidget(encodingCombo);
    encodingRow->addStretch();
    mainLayout->insertLayout(mainLayout->count() - 1, encodingRow);

    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

bool LoadDataFromJcampDlg::readJcampFile(const QString& path, ReadJcamp_Result& result)
{
    QStringList warnings;
    QString error;
    result = ReadJcamp_Result();
    const bool ok = JcampReader::readJcampFile(path, encodingCombo->currentIndex(), result, warnings, error);
    if (!ok) {
        m_lastError = error == QLatin1String("Unknown or unrecognised JCAMP-DX format")
                          ? QCoreApplication::translate("General", "Unknown or unrecognised JCAMP-DX format")
                          : error;
        m_lastRemarks.clear();
    } else {
        m_lastError.clear();
        m_lastRemarks = warnings;
    }
    return ok;
}

bool LoadDataFromJcampDlg::addFileRow(const QString& path)
{
    ReadJcamp_Result r;
    if (!readJcampFile(path, r)) {
        leaveOut(path, m_lastError);
        return false;
    }
    for (const QString& w : m_lastRemarks)
        remark(path, w);
    appendRow(path, {QString::number(r.sampleNames.size()), QString::number(r.xCount), realText(r.firstX),
                     realText(r.lastX)});
    return true;
}

void LoadDataFromJcampDlg::previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed)
{
    matrix.reset();
    names.clear();
    failed.clear();
    // The files' rows are kept until all are read and laid out once, so
    // that a large folder is not copied again with every file.
    arma::rowvec axis;
    std::vector<arma::mat> blocks;
    quint64 rowCount = 0;
    for (const QString& path : checkedPaths()) {
        const QString file = QFileInfo(path).fileName();
        ReadJcamp_Result r;
        if (!readJcampFile(path, r)) {
            failed.append(file + QStringLiteral(": ") + m_lastError);
            continue;
        }
        const arma::uword count = arma::uword(r.xCount);
        const arma::uword spectra = arma::uword(r.sampleNames.size());
        if (count == 0 || spectra == 0 || r.xValues.size() != count * spectra
            || (!blocks.empty() && count != axis.n_elem)) {
            failed.append(file + QStringLiteral(": ") + tr("its point count differs from the first file's"));
            continue;
        }
        if (rowCount + spectra + 1 > SpectrumFile::MaxValues / count) {
            failed.append(file + QStringLiteral(": ") + tr("too many values to import"));
            continue;
        }
        if (blocks.empty())
            axis = evenAxis(r.firstX, r.lastX, r.xCount);
        // The values run spectrum after spectrum: one column each, then turned.
        arma::mat rows = arma::mat(r.xValues.data(), count, spectra).t();
        // A table of (x, y) pairs, or a file whose ends differ from the first
        // file's beyond the digits the table shows, is resampled onto the axis.
        const arma::rowvec fileAxis = r.xAxis.size() == count ? arma::rowvec(r.xAxis) : axis;
        if (!onAxis(fileAxis, axis))
            rows = interpolateFolderData(rows, fileAxis, axis);
        blocks.push_back(std::move(rows));
        rowCount += spectra;
        names += r.sampleNames;
    }
    // The parser's remarks on these files were shown when the folder was listed.
    if (blocks.empty())
        return;
    matrix.set_size(arma::uword(rowCount) + 1, axis.n_elem);
    matrix.row(0) = axis;
    arma::uword at = 1;
    for (const arma::mat& b : blocks) {
        matrix.rows(at, at + b.n_rows - 1) = b;
        at += b.n_rows;
    }
}

bool LoadDataFromJcampDlg::onAxis(const arma::rowvec& x, const arma::rowvec& axis)
{
    // The program's one rule for equal axes.
    return KVB::sameAxis(axis, x);
}

void LoadDataFromJcampDlg::slot_ok()
{
    if (checkedPaths().isEmpty())
        return;
    // Every checked file is read again; when one fails, nothing is imported
    // and the user learns which files failed.
    arma::mat matrix;
    QStringList names;
    QStringList failed;
    previewMatrix(matrix, names, failed);
    if (!failed.isEmpty() || matrix.n_rows < 2) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("These files could not be read; nothing was imported:") + QLatin1Char('\n')
                                 + failed.join(QLatin1Char('\n')));
        return;
    }
    landContent(QStringLiteral("new Data"), contentOf(matrix, names));
}
