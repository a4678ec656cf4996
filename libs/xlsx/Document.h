#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace QXlsx {

class AbstractSheet;
class Worksheet;

// An .xlsx workbook opened for reading. The constructor reads the workbook's
// sheet list, shared strings and styles; a worksheet's cells are read when
// the sheet is first asked for. A file that cannot be read leaves the
// document without sheets, and errorString() says why.
//
// Files are taken as untrusted: a part larger than its cap (a worksheet
// 1 GiB uncompressed, the shared strings 128 MiB, any other part 32 MiB),
// elements nested more than 256 deep, a cell beyond XFD1048576, a shared
// string index out of range or more than Worksheet::MaxCells cells fail the
// workbook or the sheet with a message. The dimension a sheet declares is
// never used; nothing is allocated from it.
class Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(const QString &xlsxName, QObject *parent = nullptr);
    ~Document() override;

    // False when the workbook could not be opened.
    bool isLoadPackage() const;
    // Why the last read failed (the workbook, or a sheet asked for); empty
    // when nothing failed.
    QString errorString() const;

    // Every sheet's name in workbook order, chart sheets included (empty
    // when the workbook could not be opened).
    QStringList sheetNames() const;

    // The sheet of that name: a Worksheet or a Chartsheet (tell them apart
    // by sheetType() or dynamic_cast). Null when there is no such sheet,
    // when it is a dialog or macro sheet, or when its contents cannot be
    // read (errorString() then says why). Owned by the document.
    AbstractSheet *sheet(const QString &sheetName) const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace QXlsx
