/*
 * Lists the *.spc files of a folder, previews their spectra with a labelled arrow on each curve,
 * and imports the checked ones. A listed row describes the first subfile only, while
 * SpcFolderReader gathers the spectra of the checked files for the preview. On import the gathered
 * content passes through a dialog that edits it in place, and it reaches landContent only if that
 * dialog is accepted.
 */
#include "import/spectra/loadDataFromSpcDlg.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_marker.h>
#include <qwt_text.h>

#include "qwtext/TaggedMarker.h"
#include "tables/inputYdlg.h"

#include <cmath>

#include "import/spectra/ArrowSymbol.h"
#include "nodes/matrix/NodeMatrix.h"
#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/SpcFolderReader.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

loadDataFromSpcDlg::loadDataFromSpcDlg(NodeBase* root, ProjectTreeModel* model)
    : FolderSpectrumImportDlg(root, model, tr("Load SPC File"),
                              countedFileColumns(),
                              {QStringLiteral("*.spc")})
{
    putOptionsBesideDeselect();
    fileTable->horizontalHeader()->setFixedHeight(25);
    fileTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fileTable->verticalHeader()->setDefaultSectionSize(25);
}

bool loadDataFromSpcDlg::addFileRow(const QString& path)
{
    gramsspc r;
    if (!r.open(path)) {
        leaveOut(path, r.errorString());
        return false;
    }
    std::vector<float> x, y;
    double first = 0;
    double last = 0;
    int n = 0;
    // The file type decides where the axis ends come from: type 1 takes them from the first and
    // last X the reader reports, type 2 from the X values read for the file, type 3 from those of
    // the first subfile.
    switch (r.getFileType()) {
    case 1:
        first = r.getFirstX();
        last = r.getLastX();
        // Y is read only to find out whether the first subfile can be decoded; the values are not
        // shown in the row.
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
        // The order matters: the checks stop at the first failure, so X, Y and later the point
        // count are asked for only once the subheader has been read. The test for an empty x
        // protects front() and back().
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
    fileTable->setRowHeight(fileTable->rowCount() - 1, 25);
    fileTable->resizeColumnsToContents();
    return true;
}

void loadDataFromSpcDlg::previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed)
{
    SpcFolderReader::gather(checkedPaths(), matrix, names, failed);
}

void loadDataFromSpcDlg::decoratePreview(QwtPlot* plot, const arma::mat& matrix, const QStringList& names)
{
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    const arma::uword n = matrix.n_cols;
    // The arrow sits four fifths along the spectrum: column 800 of 1000. A single column gives 0,
    // and only a matrix without columns gives k >= n, so that the curves then get a title but no
    // marker.
    const arma::uword k = arma::uword(std::floor(0.8 * double(n)));
    for (int i = 0; i < curves.size(); ++i) {
        const QString name = names.value(i);
        curves[i]->setTitle(name);
        if (k >= n)
            continue;
        auto* marker = new TaggedMarker(QStringLiteral("Marker"));
        marker->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        marker->setItemAttribute(QwtPlotItem::Legend, false);
        marker->setSymbol(new ArrowSymbol);
        // Row 0 is the axis, so curve i belongs to row i + 1. This relies on the plot listing its
        // curves in the order of the matrix rows.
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
    ImportedMatrixContent content;
    if (!gatherForImport(content, tr("Warning")))
        return;
    // These are references, so the order and Y values the user enters below end up in content
    // itself, which is what landContent receives.
    arma::mat& data = content.data;
    QVector<QStringList>& rowNames = content.rowNames;
    QVector<QString>& yTitles = content.yTitles;
    arma::mat& y = content.y;
    // The user orders the samples and enters their Y values; names and
    // data are rearranged in place with every move.
    inputYdlg entry(rootNode, QStringList{tr("Sample Name")}, &rowNames, &yTitles, &data, &y, this);
    // Leaving here drops the local content, so a cancelled entry adds nothing to the project.
    if (entry.exec() != QDialog::Accepted) {
        showMessage(tr("Import cancelled."));
        return;
    }
    content.xTitles = {QStringLiteral("Axis")};
    landContent(QFileInfo(paths.first()).fileName(), content);
}
