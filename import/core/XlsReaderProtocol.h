#pragma once

#include "import/core/CellGrid.h"
#include "import/core/ReaderProtocol.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// The answers of the reader process to XlsWorkbookReader's requests
// (ReaderProtocol::Command::XlsSheets and XlsSheet). Each is a mark, a
// status, and for a workbook that was read the sheets (each a flag and its
// name), or one sheet's size and its cells, then an end mark.
//
// The cells come row by row in chunks of at most MaxChunkBytes, a chunk of
// no bytes ending them: each cell a kind (empty, integer, number, text)
// followed by its value. A text is its UTF-8 bytes, each at most
// MaxTextBytes and all of a sheet's together at most MaxSheetTextBytes. A
// stop in place of a cell refuses the sheet for its status (a damaged
// workbook, or texts beyond the bound). The grid grows only by the cells
// that have come, never by what the size claims, and the size itself is
// held to the bounds of this process's own readers.
class XlsReaderProtocol
{
public:
    // What became of the request; the texts for the user are made where
    // the answer is read.
    enum class Status : quint8 {
        Read = 0,
        Damaged = 1,    // refused before FreeXL opened it (see XlsDirectReader)
        OpenFailed = 2, // FreeXL could not open it
        NoHandle = 3,   // FreeXL opened it without a handle
        NoSheet = 4,    // no sheet of that name could be read
        TooLarge = 5    // more cells, or more text, than can be imported
    };
    static constexpr quint8 LastStatus = quint8(Status::TooLarge);

    static constexpr int MaxSheets = 1 << 16;
    static constexpr int MaxSheetNameBytes = 1024;
    static constexpr int MaxTextBytes = 1 << 17;
    static constexpr qint64 MaxSheetTextBytes = qint64(1) << 30;
    static constexpr int MaxChunkBytes = 1 << 20;
    static constexpr quint32 MaxColumns = 0xffff;

    struct Sheet
    {
        QString name;
        bool holdsCells = false;   // it holds at least one cell (or is too large to be read)
    };
    static bool writeSheets(QIODevice& out, Status status, const QVector<Sheet>& sheets);
    // Parse::Read for a whole answer, whatever its status.
    static ReaderProtocol::Parse readSheets(const ReaderProtocol::Source& source, Status& status,
                                            QVector<Sheet>& sheets);

    // Writes the answer to XlsSheet as the cells are read.
    class SheetWriter
    {
    public:
        explicit SheetWriter(QIODevice& out) : m_out(out) {}
        // A whole answer without cells, for a status other than Read.
        bool refuse(Status status);
        bool begin(quint32 rows, quint32 cols);
        bool empty();
        bool integer(qint32 value);
        bool number(double value);
        // A text beyond the bounds stops the cells: the sheet is too large.
        bool text(const char* utf8, qint64 bytes);
        // Ends the cells early; the sheet is refused for status.
        bool stop(Status status);
        bool stopped() const { return m_stopped; }
        // After the last cell, or a stop.
        bool end();

    private:
        bool flushIfFull();
        bool flush();

        QIODevice& m_out;
        QByteArray m_chunk;
        qint64 m_textBytes = 0;
        bool m_stopped = false;
    };
    // Parse::Read for a whole answer: status says whether grid holds the
    // sheet (Read) or why not. Parse::OutOfMemory when the grid could not
    // be allocated.
    static ReaderProtocol::Parse readSheet(const ReaderProtocol::Source& source, Status& status, CellGrid& grid);
};
