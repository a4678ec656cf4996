#pragma once

#include <QCoreApplication>
#include <QPoint>

class ImportLineMarks;
class loadDataFromExcelDlg2;

// The marking of whole rows and columns in the table import dialog's
// preview (names, axis, samples, X, Y, excluded) and the context menus of
// the preview's cells and headers. The dialog owns it; the menus' entries
// call the dialog's slots.
class ImportPreviewMarker
{
    Q_DECLARE_TR_FUNCTIONS(loadDataFromExcelDlg2)
public:
    explicit ImportPreviewMarker(loadDataFromExcelDlg2& dlg);

    // Selected rows.
    void markColNames();
    void markAxis();
    void markSamples();
    void excludeRows();
    // Selected columns.
    void markRowNames();
    void markY();
    void markX();
    void excludeCols();
    // Selected rows, else selected columns.
    void markNames();
    void exclude();

    void cellMenu(const QPoint& pos);
    void columnMenu(const QPoint& pos);
    void rowMenu(const QPoint& pos);

private:
    loadDataFromExcelDlg2& m_dlg;
    ImportLineMarks& marks;
};
