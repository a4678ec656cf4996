#pragma once

#include "import/LoadModeImportDlg.h"

class QComboBox;
class ReaderWaitDialog;

// Imports one worksheet of an Excel workbook (.xls or .xlsx) as a data
// matrix; the sheet is chosen in sheetCombo. Numbers keep their full
// precision into the matrix and into the axis fields.
class loadDataFromExcelDlg : public LoadModeImportDlg
{
    Q_OBJECT
public:
    loadDataFromExcelDlg(const QString& fileName, KVB::Interfaces::NodeBase* root);

    QComboBox* sheetComboBox() const { return sheetCombo; }

public slots:
    void excelSheetPreview(const QString& sheetName);
    void slot_Trs(int state) override;

protected:
    QGroupBox* buildFirstGroup() override;
    void setValidators() override;
    QString locationText(const QVariant& cell) const override;

private:
    bool isWorkbook() const;
    void openWorkbook();

    QComboBox* sheetCombo = nullptr;
    // The entry of the sheet shown; the wait for the reader of .xls
    // workbooks, which the user may cancel.
    int m_shownSheet = -1;
    ReaderWaitDialog* m_readerWait = nullptr;
};
