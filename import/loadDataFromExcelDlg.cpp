/*
 * Shows one worksheet of a workbook as a preview grid, for .xls through XlsWorkbookReader and for
 * .xlsx through XlsxSheetGrid. openWorkbook fills sheetCombo with the sheet names, and
 * excelSheetPreview reads the chosen one and installs a new preview model. Both a new choice in
 * the combo and a change of the transpose box lead back to excelSheetPreview. m_shownSheet keeps
 * the entry of the last sheet installed, so that a cancelled .xls reading can put the combo back.
 */
#include "import/loadDataFromExcelDlg.h"

#include "import/ReaderWaitDialog.h"
#include "import/core/PreviewGridModel.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>

#include <utility>

loadDataFromExcelDlg::loadDataFromExcelDlg(const QString& fileName, KVB::Interfaces::NodeBase* root)
    : LoadModeImportDlg(fileName, root), m_readerWait(new ReaderWaitDialog(this))
{
    buildLayout(tr("Parameters Setting for Data Length Correction"));
    if (isWorkbook()) {
        openWorkbook();
        if (sheetCombo->count() > 0)
            excelSheetPreview(sheetCombo->currentText());
    }
    finishConstruction(tr("Load Excel Data File"));
    // Connected after the first sheet, which the constructor has asked for itself.
    connect(sheetCombo, &QComboBox::currentTextChanged, this, &loadDataFromExcelDlg::excelSheetPreview);
}

bool loadDataFromExcelDlg::isWorkbook() const
{
    const QString suffix = fileInfo.suffix().toLower();
    return suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx");
}

QGroupBox* loadDataFromExcelDlg::buildFirstGroup()
{
    auto* group = new QGroupBox(tr("Basic Setting."));
    auto* grid = new QGridLayout(group);
    transposeCheck = new QCheckBox(tr("Data Transpose"));
    sheetCombo = new QComboBox;
    grid->addWidget(transposeCheck, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Select Sheet in Excel File")), 0, 2, 1, 2);
    grid->addWidget(sheetCombo, 0, 4, 1, 2);
    addHeaderRows(grid, 1);
    // The four counts are held at 0 until a sheet is shown; excelSheetPreview then raises the
    // limits to its size.
    for (QSpinBox* s : {deleteRowsSpin, deleteColsSpin, retainRowsSpin, retainColsSpin})
        s->setRange(0, 0);
    return group;
}

void loadDataFromExcelDlg::setValidators()
{
    for (QLineEdit* e : {locationEdit, currentStartEdit, currentEndEdit, currentLengthEdit, targetStartEdit,
                         targetEndEdit, targetLengthEdit})
        e->setValidator(new QIntValidator(1, 100000, e));
}

QString loadDataFromExcelDlg::locationText(const QVariant& cell) const
{
    double v = 0;
    if (!LoadModeMatrixBuilder::cellNumber(cell, v))
        v = 0;
    // Gives the fewest digits that read back as the same double: 0.1 becomes 0.1, not
    // 0.10000000000000001. A cell without a number gives 0.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void loadDataFromExcelDlg::openWorkbook()
{
    if (!fileInfo.exists())
        return;
    QString message;
    QStringList names;
    if (fileInfo.suffix().toLower() == QLatin1String("xlsx")) {
        names = XlsxSheetGrid::sheetNames(fileInfo.filePath(), message);
    } else {
        XlsWorkbookReader::Sheets listed = XlsWorkbookReader::listSheets(fileInfo.filePath(), m_readerWait);
        // The user stopped the import before it had anything to show.
        if (listed.cancelled) {
            m_refused = true;
            return;
        }
        names = std::move(listed.names);
        message = listed.message;
    }
    if (!message.isEmpty())
        showWarning(message);
    // Adding to an empty combo selects its first entry; the blocker keeps that from being
    // signalled as a choice.
    const QSignalBlocker block(sheetCombo);
    sheetCombo->addItems(names);
}

void loadDataFromExcelDlg::excelSheetPreview(const QString& sheetName)
{
    if (!fileInfo.exists() || sheetName.isEmpty())
        return;
    CellGrid grid;
    if (fileInfo.suffix().toLower() == QLatin1String("xlsx")) {
        QString message;
        const XlsxSheetGrid::Status st = XlsxSheetGrid::read(fileInfo.filePath(), sheetName, grid, message);
        if (st == XlsxSheetGrid::Failed)
            showWarning(message);
        if (st != XlsxSheetGrid::Ok)
            return; // a chart sheet or a damaged one leaves the preview as it was
    } else {
        XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(fileInfo.filePath(), sheetName, m_readerWait);
        // A reading the user cancelled leaves the sheet shown, and its entry.
        if (r.cancelled) {
            if (hasPreview() && m_shownSheet >= 0 && m_shownSheet < sheetCombo->count()) {
                // Without the blocker, putting the entry back would start another reading.
                const QSignalBlocker quiet(sheetCombo);
                sheetCombo->setCurrentIndex(m_shownSheet);
            }
            return;
        }
        if (!r.ok) {
            showWarning(r.message);
            return;
        }
        grid = std::move(r.grid);
    }
    installPreview(new PreviewGridModel(std::move(grid), transposeCheck->isChecked()));
    // Set after the grid is installed, so a failed or cancelled reading does not change it.
    m_shownSheet = sheetCombo->currentIndex();
    for (int r = 0; r < previewModel->rowCount(); ++r)
        previewView->setRowHidden(r, false);
    for (int c = 0; c < previewModel->columnCount(); ++c)
        previewView->setColumnHidden(c, false);
    // The limits follow the grid as shown. Qt lowers a value above the new maximum: 8 rows to
    // delete become 5 when the new grid has 5 rows.
    deleteRowsSpin->setMaximum(previewModel->rowCount());
    retainRowsSpin->setMaximum(previewModel->rowCount());
    deleteColsSpin->setMaximum(previewModel->columnCount());
    retainColsSpin->setMaximum(previewModel->columnCount());
}

void loadDataFromExcelDlg::slot_Trs(int)
{
    // The orientation is given to the model when it is made, so a change reads the sheet again.
    if ((hasPreview() || fileInfo.exists()) && isWorkbook())
        excelSheetPreview(sheetCombo->currentText());
}
