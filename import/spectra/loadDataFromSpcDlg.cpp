#include "loadDataFromSpcDlg.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

#if __has_include("inputYdlg.h")
#include "inputYdlg.h"
#define LUMETRIX_HAVE_INPUT_Y 1
#endif

#include <cmath>

#include "ArrowSymbol.h"
#include "NodeMatrix.h"
#include "gramsspc.h"
#include "nr3wrapper.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

namespace {

arma::rowvec toRow(const std::vector<float>& v, bool reversed)
{
    arma::rowvec r(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        r[i] = double(reversed ? v[v.size() - 1 - i] : v[i]);
    return r;
}

// Resamples (xs, ys) linearly onto target; points of target outside the
// range of xs become 0. False when xs holds no usable values.
bool resample(const arma::rowvec& xs, const arma::rowvec& ys, const arma::rowvec& target, arma::rowvec& out)
{
    if (xs.n_elem == 0 || !xs.is_finite())
        return false;
    const arma::uvec order = arma::stable_sort_index(xs);
    const arma::vec x = xs.t();
    const arma::vec y = ys.t();
    arma::vec result;
    if (KVB::nr3wrapper::LinearInterp(arma::vec(x.elem(order)), arma::vec(y.elem(order)), target.t(), result) != 0)
        return false;
    result.replace(arma::datum::nan, 0.0);
    out = result.t();
    return true;
}

// One SPC file as matrix rows on an ascending axis (types 1 and 2) or on
// its first subfile's axis (type 3).
bool readSpcSpectra(const QString& path, arma::rowvec& axis, arma::mat& rows, QStringList& names, QString& error)
{
    gramsspc r;
    if (!r.open(path)) {
        error = r.errorString();
        return false;
    }
    const QString file = QFileInfo(path).fileName();
    const int count = r.subfileCount();
    auto nameOf = [&](int s) { return count == 1 ? file : file + QStringLiteral("(%1)").arg(s); };
    std::vector<float> x, y;
    const bool reversed = r.getXDirection() != 1;
    switch (r.getFileType()) {
    case 1:
    case 2: {
        if (!r.getXData(1, x) || !r.getYData(1, y)) {
            error = r.errorString();
            return false;
        }
        const int n = int(y.size());
        if (r.getFileType() == 1) {
            const double first = reversed ? r.getLastX() : r.getFirstX();
            const double last = reversed ? r.getFirstX() : r.getLastX();
            axis = FolderSpectrumImportDlg::evenAxis(first, last, n);
        } else {
            axis = toRow(x, reversed);
        }
        rows.set_size(count, n);
        for (int s = 1; s <= count; ++s) {
            if (!r.getYData(s, y) || int(y.size()) != n) {
                error = QObject::tr("subfile %1 cannot be read").arg(s);
                return false;
            }
            rows.row(s - 1) = toRow(y, reversed);
            names.append(nameOf(s));
        }
        return true;
    }
    case 3: {
        if (!r.readSubheader(1) || !r.getXData(1, x) || !r.getSubfileYData(1, y)) {
            error = r.errorString();
            return false;
        }
        axis = toRow(x, false);
        rows.set_size(count, axis.n_elem);
        rows.row(0) = toRow(y, false);
        names.append(nameOf(1));
        for (int s = 2; s <= count; ++s) {
            arma::rowvec resampled;
            if (!r.readSubheader(s) || !r.getXData(s, x) || !r.getSubfileYData(s, y)
                || !resample(toRow(x, false), toRow(y, false), axis, resampled)) {
                error = QObject::tr("subfile %1 cannot be read").arg(s);
                return false;
            }
            rows.row(s - 1) = resampled;
            names.append(nameOf(s));
        }
        return true;
    }
    default:
        error = r.errorString();
        return false;
    }
}

} // namespace

loadDataFromSpcDlg::loadDataFromSpcDlg(NodeBase* root, ProjectTreeModel* model)
    : FolderSpectrumImportDlg(root, model, tr("Load SPC File"),
                              {tr("File Name"), tr("Sample Number"), tr("Dataset X Number"), tr("Dataset Y Number"),
                               tr("Starting Point of Chemical Coordinate"), tr("End Point of Chemical Coordinate")},
                              {QStringLiteral("*.spc")})
{
}

bool loadDataFromSpcDlg::addFileRow(const QString& path)
{
    gramsspc r;
    if (!r.open(path))
        return false;
    std::vector<float> x, y;
    double first = 0;
    double last = 0;
    int n = 0;
    switch (r.getFileType()) {
    case 1:
        first = r.getFirstX();
        last = r.getLastX();
        if (!r.getYData(1, y))
            return false;
        n = r.getNumPoints();
        break;
    case 2:
        if (!r.getXData(1, x) || !r.getYData(1, y) || x.empty())
            return false;
        n = r.getNumPoints();
        first = double(x.front());
        last = double(x.back());
        break;
    case 3:
        if (!r.readSubheader(1) || !r.getXData(1, x) || !r.getSubfileYData(1, y) || x.empty())
            return false;
        n = int(r.getSubfilePoints());
        first = double(x.front());
        last = double(x.back());
        break;
    default:
        return false;
    }
    appendRow(path, {QString::number(r.getNumSubfiles()), QString::number(n), QStringLiteral("0"), realText(first),
                     realText(last)});
    const int row = fileTable->rowCount() - 1;
    fileTable->setRowHeight(row, 25);
    return true;
}

void loadDataFromSpcDlg::previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed)
{
    matrix.reset();
    names.clear();
    failed.clear();
    for (const QString& path : checkedPaths()) {
        const QString file = QFileInfo(path).fileName();
        arma::rowvec axis;
        arma::mat rows;
        QStringList fileNames;
        QString error;
        if (!readSpcSpectra(path, axis, rows, fileNames, error)) {
            failed.append(file + QStringLiteral(": ") + error);
            continue;
        }
        if (matrix.is_empty()) {
            matrix = arma::join_cols(axis, rows);
        } else if (rows.n_cols != matrix.n_cols) {
            failed.append(file + QStringLiteral(": ") + tr("its point count differs from the first file's"));
            continue;
        } else {
            matrix = arma::join_cols(matrix, rows);
        }
        names += fileNames;
    }
}

void loadDataFromSpcDlg::decoratePreview(QwtPlot* plot, const arma::mat& matrix, const QStringList& names)
{
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    const arma::uword n = matrix.n_cols;
    const arma::uword k = arma::uword(std::floor(0.8 * double(n)));
    for (int i = 0; i < curves.size(); ++i) {
        const QString name = names.value(i);
        curves[i]->setTitle(name);
        if (k >= n)
            continue;
        auto* marker = new QwtPlotMarker(QStringLiteral("Marker"));
        marker->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        marker->setItemAttribute(QwtPlotItem::Legend, false);
        marker->setSymbol(new ArrowSymbol);
        marker->setValue(matrix(0, k), matrix(arma::uword(i) + 1, k));
        marker->setLabel(QwtText(name));
        marker->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
        marker->attach(plot);
    }
    plot->insertLegend(new QwtLegend, QwtPlot::RightLegend);
}

void loadDataFromSpcDlg::slot_ok()
{
    const QStringList paths = checkedPaths();
    if (paths.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Please check one file at least."));
        return;
    }
    arma::mat matrix;
    QStringList names;
    QStringList failed;
    previewMatrix(matrix, names, failed);
    reportFailures(failed);
    if (matrix.n_rows < 2) {
        QMessageBox::warning(this, tr("Warning"), tr("No spectrum could be read; nothing was imported."));
        return;
    }
    const QString name = rootNode->AssignNewChildName(QFileInfo(paths.first()).fileName(), false);
    const arma::rowvec axis = matrix.row(0);
    arma::mat data = matrix.rows(1, matrix.n_rows - 1);
    QVector<QStringList> rowNames{names};
    QVector<QString> yTitles;
    arma::mat y;
#ifdef LUMETRIX_HAVE_INPUT_Y
    inputYdlg entry(rootNode, QStringList{tr("Sample Name")}, rowNames, yTitles, data, y, this);
    if (entry.exec() != QDialog::Accepted) {
        showMessage(tr("Import cancelled."));
        return;
    }
#endif
    auto* node = new NodeMatrix(name, nullptr);
    node->resetData(name, data, rowNames, {}, {tr("file")}, {}, {}, y, yTitles, axis, {QStringLiteral("Axis")},
                    nullptr, true);
    insertNode(node);
    close();
}
