#pragma once

#include <QCoreApplication>
#include <QString>

class group_box;

// Reads the file (or workbook sheet) that the panel previews into a new
// preview model: delimited text, .xls and .xlsx sheets, GRAMS SPC spectra.
// A file that cannot be shown leaves an empty preview and a warning.
class GroupBoxFileReader
{
    // Its texts are the panel's: they keep its translation context.
    Q_DECLARE_TR_FUNCTIONS(group_box)

public:
    explicit GroupBoxFileReader(group_box& box);

    // The current file as delimited text, split at the separator ticked.
    void readTextFile();
    // Fills the sheet list from the current workbook (opening an .xlsx).
    void listSheets();
    void readSheet(QString sheetName);
    void readSpc();

private:
    group_box& m_box;
};
