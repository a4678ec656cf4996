#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <armadillo>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class dataBaseModel;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// "LoadDataFromBase": copies the records checked in the sample database
// window into a data matrix of the project, one record (a sample) per Apply
// or all of them at once.
//
// For each sample the user says where its X axis comes from: none (the data
// are taken as they are), a row of the sample's own data, or an axis typed
// as start, end and number of points. With an axis the sample's rows are
// resampled linearly onto the target axis. The rows keep their record's
// GUID, so that the database window knows them as rows of the matrix.
// A target axis equal to the matrix's (KVB::Interfaces::sameAxis) is its
// axis: the rows join it as they are. Another one resamples the matrix in
// place; where that takes the columns of sets or the variables of models,
// the user is asked first (ResampleQuestion), and No adds nothing and puts
// the samples back on the list.
//
// The preview shows every value with 6 significant digits; the rows that are
// copied are the record's own doubles, so a record that came from a matrix
// goes back into one unchanged.
//
// Widgets carry object names for tests: "sampleList", "xModeBox",
// "locationEdit", "manualStartEdit", "manualEndEdit", "manualPointsEdit",
// "currentStartEdit", "currentEndEdit", "currentPointsEdit",
// "targetStartEdit", "targetEndEdit", "targetPointsEdit", "previewTable",
// "ignoreCheck", "allSamplesCheck", "okButton", "cancelButton",
// "applyButton".
class loadDataFromBase2Tab : public QDialog
{
    Q_OBJECT
public:
    // Neither the matrix nor the model is owned.
    loadDataFromBase2Tab(KVB::Interfaces::NodeMatrix* matrix, dataBaseModel* model, QWidget* parent);
    ~loadDataFromBase2Tab() override;

    // The item data roles of the sample list: the record's X and Y as
    // stored in the database, and its GUID.
    enum SampleRole
    {
        XBlobRole = Qt::UserRole,
        YBlobRole = Qt::UserRole + 1,
        GuidRole = Qt::UserRole + 2
    };

public slots:
    void dataPreview();
    void btnOKRespond();
    void btnAppRespond();
    void isContainX(int mode);
    void sameChange(QString text);

private:
    enum Step
    {
        Taken,   // the sample was processed (rows may have been added)
        Skipped, // the sample leaves the list without adding rows
        Stopped  // the pass ends here, the sample stays
    };

    void buildWidgets();
    void fillSampleList();
    void showCurrentAxis(const QString& start, const QString& end, const QString& points);

    // Runs step on the current sample, then, while "Settings Used to all
    // Samples" is checked, on each following one.
    void runPass(const std::function<Step(const QString& guid)>& step);
    // Puts the gathered rows through the record of how matrix was made
    // (AddedRows); false, after telling why and dropping them, when they
    // cannot go through it.
    bool treatForRecord(const KVB::Interfaces::NodeMatrix& matrix, arma::rowvec& axis);
    Step newMatrixStep(int s, int e, int n, const QString& guid);
    Step xStep(const arma::rowvec& target, int e, const QString& guid);
    Step noXStep(const QString& guid);
    // Mode 1: the preview row at the location is the axis; the other rows
    // are resampled onto target. illegalText asks what to do with a location
    // outside the preview.
    Step takeWithDataAxis(const arma::rowvec& target, const QString& illegalText, const QString& guid);
    void addRows(const arma::mat& rows, const QString& guid);
    // The sample list as it stands, to be put back when a pass adds
    // nothing (the user declined to resample the matrix).
    struct Listed
    {
        struct Entry
        {
            QString name;
            QVariant x, y, guid;
        };
        QVector<Entry> entries;
        int current = -1;
        bool firstApply = true;
        int rememberedMode = 0;
    };
    Listed listed() const;
    void relist(const Listed& l);
    arma::rowvec previewRow(int r) const;

    bool askOkNo(const QString& text, const QString& title);
    void notice(const QString& text);

    QPointer<KVB::Interfaces::NodeMatrix> m_matrix;
    QPointer<dataBaseModel> m_model;

    // The current sample: X above Y when it has an X of Y's length, else Y.
    arma::mat m_preview;
    QStandardItemModel* m_previewModel = nullptr;

    arma::mat m_rows;     // rows collected by the running Apply
    QStringList m_guids;  // one per collected row
    bool m_firstApply = true;
    int m_rememberedMode = 0;

    QComboBox* m_sampleList = nullptr;
    QComboBox* m_xMode = nullptr;
    QLineEdit* m_location = nullptr;
    QLineEdit* m_manualStart = nullptr;
    QLineEdit* m_manualEnd = nullptr;
    QLineEdit* m_manualPoints = nullptr;
    QLineEdit* m_currentStart = nullptr;
    QLineEdit* m_currentEnd = nullptr;
    QLineEdit* m_currentPoints = nullptr;
    QLineEdit* m_targetStart = nullptr;
    QLineEdit* m_targetEnd = nullptr;
    QLineEdit* m_targetPoints = nullptr;
    QTableView* m_previewTable = nullptr;
    QCheckBox* m_ignore = nullptr;
    QCheckBox* m_allSamples = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_applyBtn = nullptr;
};
