#pragma once

#include <QDialog>
#include <QDir>
#include <QStringList>

#include <armadillo>

#include "import/core/ImportedMatrixContent.h"

class ProjectTreeModel;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The frame shared by the folder spectrum imports: the user names a folder,
// the table lists its files of one kind with their sizes, the user checks
// files of matching size and axis (optionally every matching file at once),
// may preview them, and "Ok" stacks their spectra into a new data matrix
// under the project root and announces its GUID by selectedNewNode.
//
// A subclass says which files it lists and what a row shows (addFileRow),
// which columns must agree (matchColumns), how the checked files become a
// matrix whose row 0 is the axis (previewMatrix) and what "Ok" builds
// (slot_ok). Files that cannot be read while gathering are left out and
// named to the user; nothing is built when no file can be read.
//
// The folder is listed again when the folder text changes: at once when it
// is set (browsing, choosing an entry), and only once typing pauses or the
// field is left when the user types it, so that no keystroke waits for a
// listing. Files the listing leaves out are named in the message label.
class FolderSpectrumImportDlg : public QDialog
{
    Q_OBJECT
public:
    FolderSpectrumImportDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel,
                            const QString& title, const QStringList& columns, const QStringList& nameFilters);
    ~FolderSpectrumImportDlg() override;

    QComboBox* directoryCombo() const { return dirCombo; }
    QTableWidget* table() const { return fileTable; }
    QLabel* messageLabelWidget() const { return messageLabel; }
    QwtPlot* previewPlotWidget() const { return previewPlot; }

    // Pause after the last typed character before the folder is listed.
    static constexpr int TypingPauseMs = 500;
    // Files named in a message about left-out files; the others are counted.
    static constexpr int NamedFiles = 3;

    // Checks or unchecks the row of the file with that name (tests, and the
    // callers that preselect files).
    bool setFileChecked(const QString& fileName, bool checked);
    int checkedCount() const { return checkedPaths().size(); }

    // Axis of count values from first to last (the last exactly last).
    static arma::rowvec evenAxis(double first, double last, int count);

signals:
    void selectedNewNode(QString guid);

public slots:
    void slot_browse();
    void slot_directoryChanged(const QString& text);
    void plotPreview();
    void slot_checkChanged(int row, int column);
    void slot_deselectAll();
    void slot_plotPreview(int state);
    void slot_autoMatch(int state);
    virtual void slot_ok() = 0;

protected:
    // Return in the folder field lists the typed folder and presses no button.
    void keyPressEvent(QKeyEvent* event) override;

    // Reads the file and appends its row (cells set by setRow); false when
    // the file cannot be read, and it gets no row. The reason may be given
    // by leaveOut; without one the file is named as unreadable.
    virtual bool addFileRow(const QString& path) = 0;
    // Records why the listing leaves this file out (named in the message label).
    void leaveOut(const QString& path, const QString& reason);
    // Records a remark on a file the listing took (named in the message label
    // after the files left out).
    void remark(const QString& path, const QString& text);
    // Columns that must agree between checked rows: integers and reals, as
    // shown. The sweep checks rows equal in sweepColumns (then each check
    // runs the full comparison).
    virtual QList<int> intColumns() const = 0;
    virtual QList<int> realColumns() const = 0;
    virtual QList<int> sweepIntColumns() const { return intColumns(); }
    virtual bool sweepComparesReals() const { return true; }
    // The checked files as a matrix: row 0 the axis, one row per spectrum;
    // names one per spectrum; failed the files left out, with the reason.
    virtual void previewMatrix(arma::mat& matrix, QStringList& names, QStringList& failed) = 0;
    // Extra items of the preview (markers, legend); curve i shows row i+1.
    virtual void decoratePreview(QwtPlot* plot, const arma::mat& matrix, const QStringList& names);

    // Moves the two check boxes into the row of "De-select all", after the
    // button; the preview box then stands alone below that row.
    void putOptionsBesideDeselect();
    // Appends a row: name cell with the path and an unchecked box, then texts.
    void appendRow(const QString& path, const QStringList& cells);
    QStringList checkedPaths() const;
    // Shows text in the message label for the full period of the timer.
    void showMessage(const QString& text);
    // "first, second, third and 497 more": the first NamedFiles entries, one
    // per line after heading, and the count of the rest.
    static QString namedList(const QString& heading, const QStringList& entries);
    // Tells the user which files were left out; true when some were.
    bool reportFailures(const QStringList& failed);
    // What "Ok" imports: the checked files as previewMatrix gives them, with
    // the files left out reported; when no spectrum could be read the user
    // is warned under warningTitle and false comes back.
    bool gatherForImport(ImportedMatrixContent& content, const QString& warningTitle);
    // The preview's rows (the axis first, then one spectrum per row) as a
    // matrix's content: the axis apart, titled "X", the file names as one
    // name column titled "file".
    static ImportedMatrixContent contentOf(const arma::mat& preview, const QStringList& names);
    // Columns of a folder whose files count their samples: file name,
    // samples, X and Y counts, first and last axis value.
    static QStringList countedFileColumns();
    // Lands the content as a new matrix named after name (ImportLanding)
    // inside a model reset, announces it and ends the dialog Accepted; a
    // matrix that cannot be added is named in the message label.
    void landContent(const QString& name, const ImportedMatrixContent& content);
    static QString realText(double v);
    bool isChecked(int row) const;

    QLabel* folderLabel = nullptr;
    QComboBox* dirCombo = nullptr;
    QPushButton* browseButton = nullptr;
    QTableWidget* fileTable = nullptr;
    QPushButton* deselectAllButton = nullptr;
    QCheckBox* autoMatchCheck = nullptr;
    QCheckBox* previewCheck = nullptr;
    QLabel* messageLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QGroupBox* previewBox = nullptr;
    QHBoxLayout* previewLayout = nullptr;
    QwtPlot* previewPlot = nullptr;
    QDir currentDir;
    KVB::Interfaces::NodeBase* rootNode = nullptr;
    ProjectTreeModel* treeModel = nullptr;
    QTimer* messageTimer = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* deselectRow = nullptr;   // "De-select all" and a stretch
    QVBoxLayout* optionGroup = nullptr;   // the check boxes and the preview box

private slots:
    void folderTextChanged(const QString& text);
    void listTypedFolder();

private:
    void removePreview();
    void matchingSweep();
    void updateButtons();
    bool rowsAgree(int row, int reference) const;
    int referenceRow(int except) const;

    QStringList m_columns;
    QStringList m_nameFilters;
    bool m_filling = false;
    QTimer* m_typingTimer = nullptr;   // single shot: lists the typed folder
    bool m_typed = false;              // the next text change comes from the keyboard
    QStringList m_leftOut;             // "file: reason" of the listing under way
    QStringList m_remarks;             // "file: remark" of the listing under way
};
