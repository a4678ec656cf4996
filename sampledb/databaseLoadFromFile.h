#pragma once

#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"

#include <QDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include <memory>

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
    void buildWidgets();
    void readTextFile(QString path);
    void listSheets();
    // OK and Apply: stores the remaining rows, then moves on.
    void importData();
    void importRow(SampleRecord* record, int row);
    bool insertSampleRecord();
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
};
