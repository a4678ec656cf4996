#pragma once

#include "import/spectra/FolderSpectrumImportDlg.h"
#include "import/spectra/readers/ReadSpa_Result.h"

// Imports SPA files of one folder, one spectrum per file, into a new data
// matrix named after the first file, on the first file's axis.
class loadDataFromSpaDlg : public FolderSpectrumImportDlg
{
    Q_OBJECT
public:
    loadDataFromSpaDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel);

public slots:
    bool readspaFile(QString strFile, ReadSpa_Result& ret);
    void slot_ok() override;

protected:
    bool addFileRow(const QString& path) override;
    QList<int> intColumns() const override { return {2}; }
    QList<int> realColumns() const override { return {4, 5}; }
    bool sweepComparesReals() const override { return false; }
    void previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed) override;

private:
    QString m_lastError;
};
