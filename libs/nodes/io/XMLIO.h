#pragma once

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

namespace KVB {
namespace Interfaces {

// The open project file that matrices write their contents to while a save
// runs (null otherwise), and the one they read from while a file is read.
extern QIODevice* ptr_globleMatrixWFile;
extern QIODevice* ptr_globleMatrixRFile;
// Version string of the file being read; set before the XML is interpreted.
extern QString g_Orvane_Version;

// Binary side of the project file.
//
// A project file holds, before its XML document, the raw contents of every
// matrix (little-endian IEEE-754 doubles, so values survive bit for bit)
// and two string tables: the GUID map (GUIDs of rows, columns, X rows, Y
// columns and name lines) and the row/column-name map (names and titles).
// While a save runs, nodes append their strings to the tables and write
// their matrices to ptr_globleMatrixWFile; the XML then only holds offsets,
// sizes and table ranges. SaveMapGUID/SaveMapRowColNames write the tables
// after the tree; ReadMapGUID/ReadMapRowColNames load them before the tree is
// read.
//
// Without a save or read in progress (cloning a node, tests), string lists
// and matrices go inline into the XML instead, so every node's content can
// pass through XML alone.
//
// Everything read is checked against the file before use: a section outside
// the file, a table entry that does not fit its table, a table whose count
// of entries does not fill it exactly (the count lies before the entries'
// checksum), a matrix whose size disagrees with its byte count or whose
// block fails its checksum raise FileFormatError. Each matrix block carries the checksum of its bytes (the
// "xxh64" attribute; blocks of older files have none and are read as they
// are), and each string table the checksum of its entries. What a file may
// make is bounded before anything is allocated: its matrices together at
// most twice the file's size (blocks never overlap, so only a damaged file
// points many matrices at one block) and at most this computer's memory,
// its lists at most twice the entries of the tables.
//
// The attributes "offset", "bytes" and "xxh64" of a matrix element and
// "first" and "count" of a list element belong to this protocol. A matrix or
// list element carrying an attribute the protocol does not know is damaged
// (a renamed "xxh64" must not switch the check off).
class XMLIO
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::XMLIO)

public:
    // String tables (project file protocol). The list argument and flag are
    // kept for the callers' protocol; the tables are the ones the nodes
    // filled. Start and length are byte positions in the file.
    static QVector<qint64> SaveMapGUID(const QStringList& unused, bool flag, qint64* start, qint64* length);
    static QVector<qint64> SaveMapRowColNames(const QStringList& unused, bool flag, qint64* start, qint64* length);
    static QStringList ReadMapGUID(const QStringList& unused, bool flag, qint64* start, qint64* length);
    static QStringList ReadMapRowColNames(const QStringList& unused, bool flag, qint64* start, qint64* length);

    // Session control, used by the project file reader and writer.
    static void beginSave(QIODevice* device);
    static void endSave();
    static void beginRead(QIODevice* device);
    static void endRead();
    static bool isSaving();
    static bool isReading();
    // A project file is being read (not a content read back while saving).
    static bool isReadingFile();
    // While saving, between beginContent and endContent of the outermost
    // node content the matrix blocks written are kept in memory; between
    // beginReadBack and endReadBack the reader reads those blocks instead of
    // a file, so a node's content can be read back with the reader's checks
    // before the file is kept.
    static bool beginContent();            // false when no save runs
    static void endContent(bool begun);    // with what beginContent returned
    static void beginReadBack();
    static void endReadBack();
    // Between pushInline and popInline this thread writes and reads content
    // inline, whatever session runs (copying one node's content).
    static void pushInline();
    static void popInline();

    // Helpers for node content (plain text and numbers: XmlText).
    // A string list: written as a table range while saving, inline otherwise.
    static void saveStringList(QDomDocument& doc, QDomElement& parent, const QString& tag,
                               const QStringList& list, bool isGUIDs);
    static QStringList readStringList(const QDomElement& parent, const QString& tag, bool isGUIDs);
    static QStringList readListElement(const QDomElement& listElement, bool isGUIDs);
    // A list of string lists (name lines).
    static void saveStringLists(QDomDocument& doc, QDomElement& parent, const QString& tag,
                                const QVector<QStringList>& lists, bool isGUIDs);
    static QVector<QStringList> readStringLists(const QDomElement& parent, const QString& tag, bool isGUIDs);

    // A matrix of doubles: raw block in the file while saving, inline base64
    // otherwise. Reading checks the block against the file before allocating.
    static void saveMatrix(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m);
    // The same for a matrix the node itself holds, which stays alive and
    // unchanged until the node's content is saved and which its reader only
    // moves into place: the content is read back from the matrix's own
    // memory instead of a copy (a large matrix is then written, summed and
    // checked without a second copy of its values).
    static void saveMemberMatrix(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m);
    static arma::mat readMatrix(const QDomElement& parent, const QString& tag);

    // Raw block access for node classes with other binary payloads.
    static qint64 writeBlock(const char* data, qint64 bytes);
    static void readBlock(qint64 offset, char* data, qint64 bytes);
    // Writes every byte, asking a device that takes only part of them for
    // the rest, so that the write that fails names its cause (a full disk
    // first takes what still fits); throws FileWriteError.
    static void writeAll(QIODevice* dev, const char* data, qint64 bytes);

    // Node types met in a file that this build cannot create, with the names
    // of those nodes; such a file is refused. Cleared by beginRead.
    static void noteSkippedNode(int type, const QString& name = QString());
    static QList<int> skippedNodeTypes();
    static QStringList skippedNodeNames();
    // Nodes whose content could not be read, each with the reason; the rest
    // of the file is read without them. Cleared by beginRead.
    static void noteLeftOutNode(const QString& description);
    static QStringList leftOutNodes();

private:
    static void saveMatrixElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m,
                                  bool member);
};

} // namespace Interfaces
} // namespace KVB
