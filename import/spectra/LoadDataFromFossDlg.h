#pragma once

#include "import/spectra/FolderSpectrumImportDlg.h"
#include "import/spectra/readers/ReadFoss_Result.h"

// Imports the samples of FOSS text files of one folder (spectra, names and
// Y values) into a new data matrix "new Data".
class LoadDataFromFossDlg : public FolderSpectrumImportDlg
{
    Q_OBJECT
public:
    LoadDataFromFossDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel);

public slots:
    bool readFossFile(QString path, ReadFoss_Result& result);
    bool readFossFileDescriptionsInfo(QString path, ReadFoss_Result& result);
    void slot_ok() override;

protected:
    bool addFileRow(const QString& path) override;
    QList<int> intColumns() const override { return {1, 2}; }
    QList<int> realColumns() const override { return {3, 4}; }
    void previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed) override;

private:
    struct Gathered
    {
        arma::rowvec axis;
        arma::mat data;
        arma::mat y;
        QStringList names;
        QVector<QString> yTitles;
        QStringList failed;
    };
    Gathered gather();
    QString m_lastError;
};
