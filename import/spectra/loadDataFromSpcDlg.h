#pragma once

#include "import/spectra/FolderSpectrumImportDlg.h"

// Imports GRAMS SPC files of one folder into a new data matrix: every
// subfile is one spectrum; descending files are turned ascending, and the
// further subfiles of files with their own X per subfile are resampled onto
// the first subfile's axis. The user orders the samples and enters Y values
// before the matrix is made.
class loadDataFromSpcDlg : public FolderSpectrumImportDlg
{
    Q_OBJECT
public:
    loadDataFromSpcDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel);

public slots:
    void slot_ok() override;

protected:
    bool addFileRow(const QString& path) override;
    QList<int> intColumns() const override { return {2}; }
    QList<int> realColumns() const override { return {4, 5}; }
    bool sweepComparesReals() const override { return false; }
    void previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed) override;
    void decoratePreview(QwtPlot* plot, const arma::mat& matrix, const QStringList& names) override;
};
