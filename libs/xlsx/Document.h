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

    // Every sheet's name in workbook order, chart sheets included.
    QStringList sheetNames() const;

    // The sheet of that name, or null when there is none or its contents
    // cannot be read (errorString() then says why). Use sheetType() or
    // dynamic_cast to tell a Worksheet from a Chartsheet. Owned by the
    // document.
    AbstractSheet *sheet(const QString &sheetName) const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace QXlsx
