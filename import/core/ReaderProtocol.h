#pragma once

#include <QByteArray>
#include <QVector>

#include <functional>
#include <type_traits>

class QIODevice;

// The messages between this program and its reader process
// (lumetrix_file_reader, ReaderProcess), which reads the files whose
// libraries cannot be trusted with a damaged file: MATLAB 7.3 (HDF5) files
// and Excel 97-2003 workbooks. The request goes to the process's standard
// input; its answer comes back on its standard output, in the form of
// MatReaderProtocol or XlsReaderProtocol. Both ends are of the same build:
// numbers travel in the machine's own byte order.
//
// An answer is read as hostile: a process that reads a damaged file may have
// been misled anywhere before it wrote. Every count and size is checked
// against a bound before anything is allocated from it.
class ReaderProtocol
{
public:
    enum class Command : quint8 {
        MatList = 1,   // the variables of a MATLAB file
        MatRead = 2,   // the named variables
        XlsSheets = 3, // the sheets of a workbook
        XlsSheet = 4   // one sheet's cells; names holds its name (UTF-8)
    };

    // Bounds of a request.
    static constexpr int MaxNames = 1024;
    static constexpr int MaxNameBytes = 1 << 16;

    struct Request
    {
        Command command = Command::MatList;
        QByteArray file;
        QVector<QByteArray> names;
    };
    static QByteArray request(const Request& request);
    static bool parseRequest(const QByteArray& bytes, Request& request);

    // Fills `bytes` bytes at `to`, or returns false (the process ended or
    // stopped answering).
    using Source = std::function<bool(char* to, qint64 bytes)>;
    enum class Parse { Read, CannotOpen, Malformed, OutOfMemory, SourceFailed };

    // Reads an answer from a source, remembering whether a failed read was
    // the source's (it stopped) or the answer's (malformed).
    class Cursor
    {
    public:
        explicit Cursor(const Source& source) : m_source(source) {}
        template <typename T>
        bool get(T& v)
        {
            static_assert(std::is_trivially_copyable<T>::value, "plain values only");
            return raw(reinterpret_cast<char*>(&v), qint64(sizeof v));
        }
        bool raw(char* to, qint64 bytes);
        bool mark(const char* expected, int size);
        // What a failed parse amounts to.
        Parse failure() const { return m_sourceOk ? Parse::Malformed : Parse::SourceFailed; }

    private:
        const Source& m_source;
        bool m_sourceOk = true;
    };

    // Writing answers.
    template <typename T>
    static void put(QByteArray& out, T v)
    {
        static_assert(std::is_trivially_copyable<T>::value, "plain values only");
        out.append(reinterpret_cast<const char*>(&v), int(sizeof v));
    }
    // Its size as a 32-bit count, then the bytes.
    static void putBytes(QByteArray& out, const QByteArray& bytes);
    static bool writeAll(QIODevice& out, const char* data, qint64 bytes);
    static bool writeAll(QIODevice& out, const QByteArray& bytes);
};
