#pragma once

#include "import/PreviewChoice.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"

#include <QDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include <memory>
#include <vector>

class MyLineEdit;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTreeWidgetItem;
class ReaderWaitDialog;
class tree_view;

namespace QXlsx {
class Document;
}

// "Import Data": fills the sample table from files. The user picks a folder
// in the folder tree and ticks files in its file list; each ticked file joins
// "Current File Name" and the current one is previewed (text files cut into
// cells by a separator, workbooks sheet by sheet). Header rows and columns to
// drop, where the X axis comes from and the sample information shared by the
// file's records are set in the dialog, and the summary fields follow them.
// "OK" and "Apply" store every remaining row of the preview as one record;
// finished or ignored sheets and files leave the lists, so that the next one
// comes into the preview.
//
// Numbers are taken from the preview model's values, not from the text the
// view draws, so they keep their full precision.
//
// Workbooks of Excel 97-2003 are read by the reader process, whose wait the
// user may cancel (ReaderWaitDialog). A cancelled reading puts the choice
// back on the file and sheet the preview shows; when that entry has been
// stored meanwhile (OK and Apply move on to the next), the preview is
// emptied and the user told. A cancel while the current setting is used for
// all files stores nothing and puts the lists and the preview back as they
// were when the button was pressed.
class databaseLoadFromFile : public QDialog
{
    Q_OBJECT
public:
    // Indices of the twenty sample-information fields, in grid order.
    enum InformationField
    {
        RecordName = 0,
        UserName,
        CompanyName,
        SampleName,
        DataQuality,
        FileType,
        RecordTime,
        ExperimentalCondition,
        InstrumentalClass,
        InstrumentalName,
        InstrumentalModel,
        Note1,
        Note2,
        Note3,
        NumberOfDataPoint,
        MinimumX,
        MaximumX,
        MinimumY,
        MaximumY,
        RemarkMeanData,
        InformationFieldCount
    };

    // Texts above this size and previews above this many cells are refused
    // with a message instead of being loaded.
    static constexpr qint64 maxTextFileBytes = qint64(256) * 1024 * 1024;
    static constexpr qint64 maxPreviewCells = 5000000;

    explicit databaseLoadFromFile(QWidget* parent = nullptr);
    ~databaseLoadFromFile() override;

    tree_view* folderTree() const { return m_tree; }
    // The model the preview shows (null before the first file).
    QAbstractItemModel* previewModel() const { return m_model; }
    QString currentFilePath() const { return m_filePath; }
    // One of the twenty information fields (null outside the range).
    QLineEdit* informationField(int index) const;

signals:
    // Records were stored, or a file was ignored.
    void updaModel();

public slots:
    void setComBoxItem(QTreeWidgetItem* item, int column);
    void clearComBoxItem(QString path);
    void dataPreview(QString name);
    void join_Data_OK();
    void join_Data_App();
    void isTrs(int state);
    void excelFileView(QString sheetName);
    void delSpinBoxChange(int state);
    void isAuto(bool on);
    void isSpacing(bool on);
    void isTab(bool on);
    void isComma(bool on);
    void isSemicolon(bool on);
    void disableSpinBox(int index);
    void aboutSampleInformation();
    void on_lineEdit_filePath_textChanged();

private:
    // The previews call this when the user cancelled the reading of file.
    void readingCancelled(const QString& file) { m_cancelledReading.note(file); }
    void settleCancelledReading();
    // The separator buttons that suit the chosen file.
    void enableForFile();
    // Stores the records gathered by a press.
    void storePending();

    void buildWidgets();
    void readTextFile(QString path);
    void listSheets();
    // OK and Apply: stores the remaining rows, then moves on. False when the
    // user cancelled a reading of a press for all files: nothing was stored.
    bool importData();
    void importRow(SampleRecord* record, int row);
    // Drops the current sheet, and the current file when it has no sheet
    // left; the next entry is previewed at once.
    void dropCurrentItem();
    // The sample information shared by every record of a press.
    void fillSharedFields(SampleRecord* record) const;

    bool isWorkbook() const;
    // Makes model (owned) the preview's model; while "Delete Header" is
    // ticked the header counts go back to 0.
    void setPreviewModel(QAbstractItemModel* model);
    void setEmptyPreview();
    void refuse(const QString& text);
    // Values of preview row `row`, columns col0 .. col0 + n - 1, as numbers
    // (no number, empty or missing: 0).
    arma::rowvec rowValues(int row, int col0, int n) const;

    QString m_folder;
    QString m_filePath;
    QFileInfo m_fileInfo;
    QStringList m_workbookSheets;
    std::unique_ptr<QXlsx::Document> m_workbook;
    QAbstractItemModel* m_model = nullptr;
    std::unique_ptr<SampleRecord> m_record;
    std::unique_ptr<SampleDatabase::Writer> m_writer;
    // The records of a press, stored once all its files were read.
    std::vector<SampleRecord> m_pending;
    // While the current setting is used for all files, the preview the press
    // started from: kept, to be shown again should the user cancel a reading.
    QAbstractItemModel* m_heldModel = nullptr;
    // Settled when the outermost action that may read files (a choice, OK,
    // Apply) ends.
    CancelledReading m_cancelledReading{[this] { settleCancelledReading(); }};
    // OK is about to close the dialog: a cancelled reading needs no word.
    bool m_closing = false;

    tree_view* m_tree = nullptr;
    MyLineEdit* m_filePathEdit = nullptr;
    QComboBox* m_fileNames = nullptr;
    QComboBox* m_sheetNames = nullptr;
    QCheckBox* m_transpose = nullptr;
    QRadioButton* m_auto = nullptr;
    QRadioButton* m_space = nullptr;
    QRadioButton* m_tab = nullptr;
    QRadioButton* m_comma = nullptr;
    QRadioButton* m_semicolon = nullptr;
    QCheckBox* m_deleteHeader = nullptr;
    QSpinBox* m_headerRows = nullptr;
    QSpinBox* m_headerCols = nullptr;
    QComboBox* m_xMode = nullptr;
    QSpinBox* m_xLocation = nullptr;
    QDoubleSpinBox* m_xStart = nullptr;
    QDoubleSpinBox* m_xEnd = nullptr;
    QVector<QLineEdit*> m_fields;
    QTableView* m_preview = nullptr;
    QCheckBox* m_ignoreFile = nullptr;
    QCheckBox* m_sameSetting = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;

    std::unique_ptr<PreviewChoice> m_choice;
    ReaderWaitDialog* m_readerWait = nullptr;
};
