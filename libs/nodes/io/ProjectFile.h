#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeProject;

// Reader and writer of project files (*.nzk).
//
// Layout, from offset 0: the matrix contents, the GUID map, the
// row/column-name map, the XML document (UTF-8, a DOCTYPE naming
// "OrvaneProject", root element "OrvaneProject"), one line feed, and the
// trailer line
//   guidStartPos=%1,guidLength=%2;ColRowNameStartPos=%3,ColRowNameLength=%4;
//   nXmlStartPos=%5,nXmlLength=%6;Version=%7
// (one line). A file whose last line has no ";Version=" is a plain XML
// project of version "1.1.0". Between the row/column-name map and the XML
// lies the XML's checksum record (kXmlSumBytes bytes: "LMXXML01", the
// XML's length and its XXH64, little-endian); files written before it
// have none (the XML follows the map) and are read without the check.
//
// Saving writes a temporary file beside the target and renames it over the
// target only when every byte was written, so a failed save leaves the
// previous file as it was. Each node's content is read back with the
// reader's own checks while it is saved; a content the reader would refuse
// ends the save (Refused, naming the node) and the target stays as it was.
// Reading checks every position and length of the trailer and of the
// content against the file before seeking, reading or allocating, and reads
// into a fresh tree: a bad file changes nothing. A trailer number that is
// no number, XML that fails its checksum, and a file without a trailer that
// does not begin as XML (a project file cut short) refuse the file as
// damaged. A node whose
// content is refused (a failed check, a data block that fails its
// checksum) is left out with its subtree and named in leftOut, and the rest
// is read. A part that a model cannot be without (its copy of the data, the
// methods that made that data, its own methods) takes the model with it:
// the model is named, with the part and the reason, and a model whose
// pretreatments lack a parameter or what they fitted, or hold a fitted state
// that cannot treat its data, is left out the same way (NodeModelX,
// NodeBase::essentialPartName). A file holding node types this build
// cannot create is refused as a whole, so that saving it again can never
// drop them. Nodes that share a
// GUID with a node read before them get new GUIDs (renewedGUIDs names them).
class ProjectFile
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::ProjectFile)

public:
    enum class Status {
        Ok,
        CannotCreate,     // the file cannot be created (folder missing, not writable)
        WriteFailed,      // a write failed (an I/O error); the old file is intact
        NoSpace,          // the device is full; the old file is intact
        CannotOpen,       // the file cannot be opened for reading
        InvalidFormat,    // not a project file, or damaged
        OutOfMemory,
        Refused,          // a node would not read back; nothing was written
        Failed            // any other failure; see message
    };

    struct Result
    {
        Status status = Status::Failed;
        QString message;          // technical detail for logs and messages
        QString version;          // version string of a file read
        QList<int> skippedTypes;  // node types in the file this build cannot create (refused)
        QStringList leftOut;      // nodes whose content could not be read, with the reason
        QStringList renewedGUIDs; // nodes that shared a GUID with an earlier node and got a new one
        bool ok() const { return status == Status::Ok; }
    };

    struct Trailer
    {
        qint64 guidStart = 0, guidLength = 0;
        qint64 namesStart = 0, namesLength = 0;
        qint64 xmlStart = 0, xmlLength = 0;
        QString version;
        bool hasVersion = false;
        // With hasVersion: empty when every key was found in order and
        // every number is a decimal number, otherwise what is wrong.
        QString fault;
    };

    // Bytes of the XML's checksum record.
    static constexpr qint64 kXmlSumBytes = 24;

    // Writes the tree of root (a project, or any node that stands for a
    // project) into path.
    static Result save(NodeBase* root, const QString& path);
    // The same onto an open device (written from its current position).
    static Result saveToDevice(NodeBase* root, QIODevice* device);
    // Writes a project file whose project is project's own fields (no
    // children) with node as its one top-level node. keepChild, when given,
    // chooses which of node's direct children are written (all of theirs
    // are). The trailer carries node's version. The target is replaced only
    // once every byte was written, as by save.
    static Result saveNode(NodeBase* project, NodeBase* node, const QString& path,
                           const std::function<bool(const NodeBase*)>& keepChild = {});

    // Reads the file into a new project; null with the reason in result when
    // the file cannot be read.
    static std::unique_ptr<NodeProject> read(const QString& path, Result* result);
    // Reads the file and, only when that succeeds, replaces the project's
    // children and its own fields with the file's. The project keeps its name.
    static Result open(NodeProject* project, const QString& path);

    // Trailer text and parsing, exposed for tests and for the node import.
    static QByteArray formatTrailer(const Trailer& t);
    // Finds the trailer in the last line of the file's tail; hasVersion is
    // false when the line has no ";Version=" (plain XML file). A number that
    // is no number (or a key missing) reads as 0 and is named in fault.
    static Trailer parseTrailer(const QByteArray& tail);

private:
    static Result readInto(NodeProject* target, QIODevice* device);
};

} // namespace Interfaces
} // namespace KVB
