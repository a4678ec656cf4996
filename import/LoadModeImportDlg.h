#pragma once

#include "import/core/LoadModeMatrixBuilder.h"

#include <QDialog>
#include <QFileInfo>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QVBoxLayout;
class PreviewGridModel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The frame of the simple text and Excel import dialogs: the user states how
// many leading rows and columns to drop and how many to keep as names, may
// transpose the table, and picks where the chemical coordinate (the X axis)
// comes from: nowhere, a data row, or typed start, end and length, with
// interpolation onto a target axis. OK builds one data matrix under the
// project root, announces its GUID and closes; a failed build says why and
// adds nothing.
//
// A subclass reads its file into the preview (readPreview) and fills the
// axis fields from the location row (locationText).
class LoadModeImportDlg : public QDialog
{
    Q_OBJECT
public:
    ~LoadModeImportDlg() override;

    QCheckBox* transposeCheckBox() const { return transposeCheck; }
    QCheckBox* deleteHeaderCheckBox() const { return deleteHeaderCheck; }
    QCheckBox* retainHeaderCheckBox() const { return retainHeaderCheck; }
    QSpinBox* deleteRowsSpinBox() const { return deleteRowsSpin; }
    QSpinBox* deleteColsSpinBox() const { return deleteColsSpin; }
    QSpinBox* retainRowsSpinBox() const { return retainRowsSpin; }
    QSpinBox* retainColsSpinBox() const { return retainColsSpin; }
    QComboBox* loadModeComboBox() const { return loadModeCombo; }
    QLineEdit* locationLineEdit() const { return locationEdit; }
    QLineEdit* currentStartLineEdit() const { return currentStartEdit; }
    QLineEdit* currentEndLineEdit() const { return currentEndEdit; }
    QLineEdit* currentLengthLineEdit() const { return currentLengthEdit; }
    QLineEdit* targetStartLineEdit() const { return targetStartEdit; }
    QLineEdit* targetEndLineEdit() const { return targetEndEdit; }
    QLineEdit* targetLengthLineEdit() const { return targetLengthEdit; }
    QCheckBox* pairModeCheckBox() const { return pairModeCheck; }
    QCheckBox* interpolateCheckBox() const { return interpolateCheck; }
    QTableView* previewTableView() const { return previewView; }
    QPushButton* okButton() const { return okBtn; }
    QPushButton* cancelButton() const { return cancelBtn; }

    // The fields as the builders take them.
    LoadModeMatrixBuilder::Settings settings() const;

    // The file was refused when it was read (no readable table, too large):
    // the user has been told, and there is nothing to import.
    bool refusedFile() const { return m_refused; }
    // Does not open for a refused file: Rejected at once.
    int exec() override;

signals:
    void signal_selectedNode(QString guid);

public slots:
    void slot_ok();
    void slot_selectedLoadMode(int index);
    void slot_sameChange(const QString& text);
    virtual void slot_Trs(int state) = 0;
    void slot_deleteHeaderState(int state);
    void slot_retainHeaderState(int state);

protected:
    LoadModeImportDlg(const QString& fileName, KVB::Interfaces::NodeBase* root, QWidget* parent = nullptr);

    // Builds the widgets; the first group is made by the subclass from
    // the header controls (addHeaderRows).
    void buildLayout(const QString& coordinateGroupTitle);
    virtual QGroupBox* buildFirstGroup() = 0;
    // Adds the "Delete Header" and "Retain Header" rows to grid from row.
    void addHeaderRows(QGridLayout* grid, int row);
    // Validators of the seven line edits.
    virtual void setValidators() = 0;
    // The text shown in the axis fields for a location cell.
    virtual QString locationText(const QVariant& cell) const = 0;
    // Puts a new preview on the view (null: none) and resets the header
    // counts of the checked header rows.
    void installPreview(PreviewGridModel* model);
    bool hasPreview() const;
    void showLoadModeFields(int mode);
    void finishConstruction(const QString& title);
    void showWarning(const QString& text);

    QFileInfo fileInfo;
    KVB::Interfaces::NodeBase* rootNode = nullptr;
    bool m_refused = false;

    QCheckBox* transposeCheck = nullptr;
    QCheckBox* deleteHeaderCheck = nullptr;
    QCheckBox* retainHeaderCheck = nullptr;
    QLabel* deleteRowLabel = nullptr;
    QLabel* deleteColLabel = nullptr;
    QLabel* retainRowLabel = nullptr;
    QLabel* retainColLabel = nullptr;
    QSpinBox* deleteRowsSpin = nullptr;
    QSpinBox* deleteColsSpin = nullptr;
    QSpinBox* retainRowsSpin = nullptr;
    QSpinBox* retainColsSpin = nullptr;
    QComboBox* loadModeCombo = nullptr;
    QLabel* locationLabel = nullptr;
    QLineEdit* locationEdit = nullptr;
    QList<QWidget*> currentRow;
    QList<QWidget*> targetRow;
    QLineEdit* currentStartEdit = nullptr;
    QLineEdit* currentEndEdit = nullptr;
    QLineEdit* currentLengthEdit = nullptr;
    QLineEdit* targetStartEdit = nullptr;
    QLineEdit* targetEndEdit = nullptr;
    QLineEdit* targetLengthEdit = nullptr;
    QTableView* previewView = nullptr;
    PreviewGridModel* previewModel = nullptr;
    QCheckBox* pairModeCheck = nullptr;
    QCheckBox* interpolateCheck = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
};
