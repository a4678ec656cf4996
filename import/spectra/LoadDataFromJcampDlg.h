#pragma once

#include "import/spectra/FolderSpectrumImportDlg.h"
#include "import/spectra/readers/ReadJcamp_Result.h"

class QComboBox;

// Imports the spectra of the JCAMP-DX files of one folder into a new data
// matrix under the project root: the folder's files are listed with their
// number of spectra, points and axis ends; only files that agree in points
// and axis ends can be checked together; the preview draws every spectrum
// of the checked files; "Ok" reads the checked files again and makes one
// row per spectrum, named by its title. The matrix axis runs evenly from the
// first checked file's first to its last X; spectra measured at other X
// (tables of (x, y) pairs) are resampled onto it.
class LoadDataFromJcampDlg : public FolderSpectrumImportDlg
{
    Q_OBJECT
public:
    LoadDataFromJcampDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel);

    QLabel* message() const { return messageLabel; }
    QComboBox* encoding() const { return encodingCombo; }

public slots:
    bool readJcampFile(const QString& path, ReadJcamp_Result& result);
    void slot_ok() override;

protected:
    bool addFileRow(const QString& path) override;
    QList<int> intColumns() const override { return {2}; }
    QList<int> realColumns() const override { return {3, 4}; }
    void previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed) override;

private:
    // x is axis, by the one rule for equal axes (KVB::sameAxis).
    static bool onAxis(const arma::rowvec& x, const arma::rowvec& axis);

    QComboBox* encodingCombo = nullptr;
    QString m_lastError;
    QStringList m_lastRemarks; // the parser's remarks on the last file read
};
