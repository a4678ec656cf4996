#pragma once

#include <QGroupBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include <memory>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QFileInfo;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTreeWidgetItem;
class GroupBoxApply;
class GroupBoxFileReader;
class tree_view;

namespace QXlsx {
class Document;
}

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// A panel that fills a data matrix from the data files of one folder, one
// file (or workbook sheet) at a time.
//
// Files ticked in the folder tree join the file list; the current one is
// previewed: delimited text, .xls (FreeXL) and .xlsx workbooks sheet by
// sheet, GRAMS SPC spectra. The user drops leading rows and columns, marks
// the rows and columns that hold names, may transpose the table and says
// where the X axis comes from: nowhere, a row of the data block, or a typed
// start, end and count. Apply turns the data block into rows (spectra are
// resampled onto the targeted axis), names them after the file and hands
// them to the target matrix: a new matrix, rows added to a matrix with an X
// axis, or rows added to one without. Every processed sheet or file leaves
// the lists; with "all files" on, one Apply goes through the whole list.
class group_box : public QGroupBox
{
    Q_OBJECT
public:
    explicit group_box(QWidget* parent = nullptr);
    explicit group_box(KVB::Interfaces::NodeMatrix* target, QWidget* parent = nullptr);
    ~group_box() override;

    // The node that receives the rows; not owned.
    void setTargetMatrix(KVB::Interfaces::NodeMatrix* target);
    KVB::Interfaces::NodeMatrix* targetMatrix() const;

    QString folder() const { return m_folder; }
    QString filePath() const { return m_filePath; }

    // The widgets, for whoever drives the panel.
    tree_view* folderTree() const { return m_tree; }
    QComboBox* fileList() const { return m_fileList; }
    QComboBox* sheetList() const { return m_sheetList; }
    QLabel* sheetCaption() const { return m_sheetCaption; }
    QComboBox* xSource() const { return m_xSource; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }
    QCheckBox* spaceBox() const { return m_space; }
    QCheckBox* tabBox() const { return m_tab; }
    QCheckBox* commaBox() const { return m_comma; }
    QCheckBox* semicolonBox() const { return m_semicolon; }
    QLineEdit* xRowEdit() const { return m_xRow; }
    QLineEdit* typedStartEdit() const { return m_typedStart; }
    QLineEdit* typedEndEdit() const { return m_typedEnd; }
    QLineEdit* typedCountEdit() const { return m_typedCount; }
    QLineEdit* appliedStartEdit() const { return m_appliedStart; }
    QLineEdit* appliedEndEdit() const { return m_appliedEnd; }
    QLineEdit* appliedPointsEdit() const { return m_appliedPoints; }
    QLineEdit* targetedStartEdit() const { return m_targetedStart; }
    QLineEdit* targetedEndEdit() const { return m_targetedEnd; }
    QLineEdit* targetedPointsEdit() const { return m_targetedPoints; }
    QCheckBox* transposeBox() const { return m_transpose; }
    QCheckBox* interleavedBox() const { return m_interleaved; }
    QCheckBox* skipBox() const { return m_skip; }
    QCheckBox* allFilesBox() const { return m_allFiles; }
    QCheckBox* dropBox() const { return m_dropBox; }
    QSpinBox* dropRowsBox() const { return m_dropRows; }
    QSpinBox* dropColumnsBox() const { return m_dropCols; }
    QCheckBox* headerBox() const { return m_headerBox; }
    QSpinBox* headerRowsBox() const { return m_headerRows; }
    QSpinBox* headerColumnsBox() const { return m_headerCols; }
    QTableView* previewView() const { return m_preview; }

signals:
    void getMat(const arma::mat* mat);

public slots:
    void setComboBox(QTreeWidgetItem* item, int column);
    void clearComBoxItems(QString folder);
    void dataPreview(QString fileName);
    void excelFileView(QString sheetName);
    void spcFileView();
    void isContainX(const int& index);
    void btnOKRespond();
    void btnAppRespond();
    void isSpacing(bool on);
    void isTab(bool on);
    void isComma(bool on);
    void isSemicolon(bool on);
    void rowDeleted(int n);
    void colDeleted(int n);
    void rowSelectHeaders(int n);
    void colSelectHeaders(int n);
    void isTrs(int state);
    void delSpinBoxChange(int state);
    void conSpinBoxChange(int state);
    void sameChange(QString unused);

private:
    // Reading files into the preview and the Apply run work on this
    // panel's state.
    friend class GroupBoxApply;
    friend class GroupBoxFileReader;

    // Geometry of the data block in the current preview.
    struct Block
    {
        int dropRows = 0;
        int headerRows = 0;
        int dropCols = 0;
        int headerCols = 0;
        int rows = 0;
        int cols = 0;
    };

    void buildWidgets();
    void connectWidgets();

    void setPreviewModel(QAbstractItemModel* model);
    void setEmptyPreview();
    void refuse(const QString& text);
    void showAllRowsAndColumns();
    void resetDropAndHeader();
    bool isExcelFile() const;

    Block block() const;
    double value(int row, int col) const;
    QString text(int row, int col) const;
    // The data block, rows by columns.
    arma::mat dataBlock(const Block& b) const;

    // The rows resampled linearly from their axis onto the evenly spaced
    // axis of points values from start to end; target points outside the
    // rows' axis are 0.
    static arma::mat interpolateDatabaseData(const arma::mat& rows, const arma::rowvec& axis, int start, int end,
                                             int points);
    static int intOf(const QLineEdit* edit);
    static int intOf(const QSpinBox* box);

    QPointer<KVB::Interfaces::NodeMatrix> m_target;

    tree_view* m_tree = nullptr;
    QComboBox* m_fileList = nullptr;
    QComboBox* m_sheetList = nullptr;
    QLabel* m_sheetCaption = nullptr;
    QComboBox* m_xSource = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_apply = nullptr;
    QCheckBox* m_space = nullptr;
    QCheckBox* m_tab = nullptr;
    QCheckBox* m_comma = nullptr;
    QCheckBox* m_semicolon = nullptr;
    QLineEdit* m_xRow = nullptr;
    QLineEdit* m_typedStart = nullptr;
    QLineEdit* m_typedEnd = nullptr;
    QLineEdit* m_typedCount = nullptr;
    QLineEdit* m_appliedStart = nullptr;
    QLineEdit* m_appliedEnd = nullptr;
    QLineEdit* m_appliedPoints = nullptr;
    QLineEdit* m_targetedStart = nullptr;
    QLineEdit* m_targetedEnd = nullptr;
    QLineEdit* m_targetedPoints = nullptr;
    QCheckBox* m_transpose = nullptr;
    QCheckBox* m_interleaved = nullptr;
    QCheckBox* m_skip = nullptr;
    QCheckBox* m_allFiles = nullptr;
    QCheckBox* m_dropBox = nullptr;
    QSpinBox* m_dropRows = nullptr;
    QSpinBox* m_dropCols = nullptr;
    QCheckBox* m_headerBox = nullptr;
    QSpinBox* m_headerRows = nullptr;
    QSpinBox* m_headerCols = nullptr;
    QTableView* m_preview = nullptr;
    QAbstractItemModel* m_model = nullptr;

    std::unique_ptr<GroupBoxFileReader> m_reader;
    std::unique_ptr<GroupBoxApply> m_applyRun;

    std::unique_ptr<QXlsx::Document> m_workbook;
    std::unique_ptr<QFileInfo> m_fileInfo;
    QString m_filePath;
    QString m_folder;

    int m_recordedX = 0;
    bool m_recordFlag = true;
    bool m_busy = false;
    arma::mat m_rows;
    QVector<QStringList> m_rowNames;
    QVector<QStringList> m_colNames;
};
