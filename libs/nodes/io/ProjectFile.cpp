/*
 * Saves a node tree as one project file and reads it back, turning each failure into a Result
 * instead of letting exceptions out. Both file saves go through writeFileAtomically to
 * writeProject, which lets the nodes write first and then appends what locates their data. Reading
 * runs the other way: open calls read, read calls readInto, and readInto starts from the trailer
 * at the end. Nodes and this code share XMLIO's per-thread session, which holds the device and the
 * string tables, so a session must surround all node calls. The global g_Orvane_Version carries
 * the file's version while nodes are read.
 */
#include "nodes/io/ProjectFile.h"

#include "nodes/core/NodeFactrory.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <climits>
#include <new>

#include "nodes/io/BlockChecksum.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {

// The trailer must fit in this with the line feed before it. The seven keys take 98 bytes and six
// numbers of up to 19 digits take 114, which leaves 88 bytes for the line feed and the version.
constexpr qint64 kTailBytes = 300;
// Deepest XML nesting accepted before the DOM parser sees the text.
constexpr int kMaxXmlDepth = 1000;

// The order matters: parseTrailer searches the keys in this sequence and pairs the first six with
// its array of number fields, and formatTrailer writes the same text. The separators belong to the
// keys, so each also marks where the value before it ends.
const char* const kKeys[] = {"guidStartPos=", ",guidLength=", ";ColRowNameStartPos=",
                             ",ColRowNameLength=", ";nXmlStartPos=", ",nXmlLength=", ";Version="};

// A key without its separator and "=": "guidLength".
QString keyName(int k)
{
    QString key = QLatin1String(kKeys[k]);
    key.chop(1);
    // The first key has no separator, so a character is removed only when one is there.
    if (key.startsWith(QLatin1Char(',')) || key.startsWith(QLatin1Char(';')))
        key.remove(0, 1);
    return key;
}

// The XML's checksum record, between the row/column-name map and the XML:
// this magic, the XML's length and its XXH64 (8 bytes each, little-endian).
const char kXmlSumMagic[8] = {'L', 'M', 'X', 'X', 'M', 'L', '0', '1'};

// Ties the session to a scope, so that an exception from a node still ends it. Otherwise this
// thread would go on counting as saving, with a device pointer that may no longer be valid.
class SaveSession
{
public:
    explicit SaveSession(QIODevice* d) { XMLIO::beginSave(d); }
    ~SaveSession() { XMLIO::endSave(); }
};

// The same for reading. endRead empties the string tables but keeps the lists of skipped and
// left-out nodes, which last until the next beginRead on this thread.
class ReadSession
{
public:
    explicit ReadSession(QIODevice* d) { XMLIO::beginRead(d); }
    ~ReadSession() { XMLIO::endRead(); }
};

// Throws FileWriteError when the device takes no more bytes, so callers write one part after
// another without checking a return value.
void writeAll(QIODevice* dev, const QByteArray& bytes)
{
    XMLIO::writeAll(dev, bytes.constData(), bytes.size());
}

// Whether the device failed because it is full.
bool deviceFull(const QIODevice* dev)
{
    // The cast gives null for a device that is no file, such as a memory buffer; its failures are
    // then reported as WriteFailed.
    const auto* file = qobject_cast<const QFileDevice*>(dev);
    return file && file->error() == QFileDevice::ResourceError;
}

// Bytes 0 to 7 hold the magic, 8 to 15 the length and 16 to 23 the hash. readInto builds the same
// record from the XML it has read and compares the two.
QByteArray xmlSumRecord(const QByteArray& xml)
{
    QByteArray record(kXmlSumMagic, 8);
    record.resize(int(ProjectFile::kXmlSumBytes));
    qToLittleEndian(quint64(xml.size()), record.data() + 8);
    qToLittleEndian(BlockChecksum::of(xml.constData(), xml.size()), record.data() + 16);
    return record;
}

// Checks the XML text before the DOM parser sees it: well-formed, nested no
// deeper than kMaxXmlDepth, and declaring no entities (a DTD with entities
// could expand into gigabytes).
QString precheckXml(const QByteArray& xml)
{
    // Streams through the text without building a tree, so the depth limit takes effect before any
    // memory is spent on nested elements. An empty return value means the text passed.
    QXmlStreamReader r(xml);
    // Matches the DOM parse in readInto, which also runs without namespaces; otherwise a prefix
    // without a declaration would be refused here.
    r.setNamespaceProcessing(false);
    int depth = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root element counts as level 1, so 1000 nested elements pass and the 1001st ends
            // the check.
            if (++depth > kMaxXmlDepth)
                return ProjectFile::tr("XML nested deeper than %1 levels").arg(kMaxXmlDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // A bare DOCTYPE has to pass, since writeProject puts one into its files.
            if (!r.entityDeclarations().isEmpty() || !r.notationDeclarations().isEmpty())
                return ProjectFile::tr("XML declares entities");
            break;
        case QXmlStreamReader::EntityReference:
            // Built-in references such as &amp; arrive as ordinary characters and do not end up
            // here.
            return ProjectFile::tr("XML uses entity references");
        default:
            break;
        }
    }
    // The loop also ends on a parse error, because atEnd is true then as well; only this test
    // tells the two apart.
    if (r.hasError())
        return ProjectFile::tr("XML error at line %1, column %2: %3")
            .arg(r.lineNumber()).arg(r.columnNumber()).arg(r.errorString());
    return QString();
}

// Whether a file without a trailer may be a plain XML project: after blanks
// or a byte-order mark, its first character opens markup. A project file cut
// before its trailer begins with the bytes of its matrices or maps instead.
bool mayBeXml(const QByteArray& bytes)
{
    // The marks are tested first because their bytes are neither blanks nor '<' and would fail the
    // loop below.
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (bytes.startsWith(mark))
            return true;
    for (const char c : bytes) {
        if (c == '<')
            return true;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    // Reached for empty or all-blank content, so an empty file is refused as damaged.
    return false;
}

// Sets only status and message; a caller that wants to report more, such as skippedTypes, fills it
// in afterwards.
ProjectFile::Result fail(ProjectFile::Status s, const QString& message)
{
    ProjectFile::Result r;
    r.status = s;
    r.message = message;
    return r;
}

} // namespace

// The version is inserted last, so a percent sign in it is not taken for a placeholder of a later
// arg call. It must hold no line feed, because parseTrailer looks only at what follows the last
// one.
QByteArray ProjectFile::formatTrailer(const Trailer& t)
{
    return QStringLiteral("guidStartPos=%1,guidLength=%2;ColRowNameStartPos=%3,ColRowNameLength=%4;"
                          "nXmlStartPos=%5,nXmlLength=%6;Version=%7")
        .arg(t.guidStart).arg(t.guidLength).arg(t.namesStart).arg(t.namesLength)
        .arg(t.xmlStart).arg(t.xmlLength).arg(t.version)
        .toUtf8();
}

ProjectFile::Trailer ProjectFile::parseTrailer(const QByteArray& tail)
{
    Trailer t;
    const int lf = tail.lastIndexOf('\n');
    const QByteArray line = lf < 0 ? tail : tail.mid(lf + 1);
    int pos[7];
    int from = 0;
    for (int k = 0; k < 7; ++k) {
        // Each search starts behind the key found before, so a key that stands too early in the
        // line counts as not found.
        pos[k] = line.indexOf(kKeys[k], from);
        if (pos[k] < 0) {
            // No complete trailer: a plain XML file when ";Version=" is absent.
            t.hasVersion = line.indexOf(kKeys[6]) >= 0;
            if (!t.hasVersion)
                return t;
            // Keys out of order or missing: every number stays 0.
            const int v = line.indexOf(kKeys[6]);
            t.version = QString::fromUtf8(line.mid(v + int(qstrlen(kKeys[6])))).trimmed();
            t.fault = ProjectFile::tr("the trailer lacks %1").arg(keyName(k));
            return t;
        }
        from = pos[k] + int(qstrlen(kKeys[k]));
    }
    t.hasVersion = true;
    // Same order as the first six entries of kKeys; the loop below relies on the shared index.
    qint64* values[6] = {&t.guidStart, &t.guidLength, &t.namesStart, &t.namesLength, &t.xmlStart, &t.xmlLength};
    for (int k = 0; k < 6; ++k) {
        // A value runs from the end of its key to the start of the next. In
        // "guidStartPos=800,guidLength=24" the first key ends at 13 and the next starts at 16,
        // which gives the three characters "800".
        const int begin = pos[k] + int(qstrlen(kKeys[k]));
        bool ok = false;
        const QByteArray text = line.mid(begin, pos[k + 1] - begin);
        // A negative number converts without a fault here; the range check in readInto refuses it.
        const qint64 v = text.toLongLong(&ok);
        *values[k] = ok ? v : 0;
        // Only the first bad number is named, but the loop goes on and fills the remaining fields.
        if (!ok && t.fault.isEmpty())
            t.fault = ProjectFile::tr("the trailer's %1 \"%2\" is no number")
                          .arg(keyName(k), QString::fromUtf8(text.left(40)));
    }
    t.version = QString::fromUtf8(line.mid(pos[6] + int(qstrlen(kKeys[6])))).trimmed();
    return t;
}

namespace {

// Writes the document that fill builds, the maps, the XML and the trailer
// with version onto device; matrix contents go to the device while fill runs.
ProjectFile::Result writeProject(QIODevice* device, const std::function<void(QDomDocument&, QDomElement&)>& fill,
                                 const QString& version)
{
    // The session lives inside the try block, so it has ended before a handler runs, while the
    // device is still open for deviceFull to ask for its error.
    try {
        SaveSession session(device);
        QDomDocument doc(QStringLiteral("OrvaneProject"));
        QDomElement rootElem = doc.createElement(QStringLiteral("OrvaneProject"));
        doc.appendChild(rootElem);
        // Must run before the maps are written: saving the nodes adds their strings to the
        // session's tables and puts their matrix blocks on the device, and the XML then refers to
        // both by position.
        fill(doc, rootElem);

        ProjectFile::Trailer t;
        // The list and the flag are ignored; the table comes from the session, and the call
        // reports where it was written and how long it is.
        XMLIO::SaveMapGUID(QStringList(), true, &t.guidStart, &t.guidLength);
        XMLIO::SaveMapRowColNames(QStringList(), true, &t.namesStart, &t.namesLength);
        // Serialised once, so that the checksum, the length in the trailer and the bytes written
        // all describe the same text.
        const QByteArray xml = doc.toByteArray(1);
        // Has to follow the name map directly, because readInto recognises the record by the
        // 24-byte gap it makes before the XML.
        writeAll(device, xmlSumRecord(xml));
        t.xmlStart = device->pos();
        t.xmlLength = xml.size();
        writeAll(device, xml);
        // Puts the trailer on a line of its own. This byte is not counted in xmlLength.
        writeAll(device, QByteArray(1, '\n'));
        t.version = version;
        writeAll(device, ProjectFile::formatTrailer(t));
    } catch (const NodeSaveError& e) {
        return fail(ProjectFile::Status::Refused, QString::fromStdString(e.what()));
    } catch (const FileWriteError& e) {
        return fail(deviceFull(device) ? ProjectFile::Status::NoSpace : ProjectFile::Status::WriteFailed,
                    QString::fromStdString(e.what()));
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler must stand before the general one.
        return fail(ProjectFile::Status::OutOfMemory, ProjectFile::tr("out of memory while saving"));
    } catch (const std::exception& e) {
        return fail(ProjectFile::Status::Failed, QString::fromStdString(e.what()));
    }
    ProjectFile::Result ok;
    ok.status = ProjectFile::Status::Ok;
    ok.version = version;
    return ok;
}

// Opens path through a save file, lets write fill it and commits it only
// when write succeeded.
ProjectFile::Result writeFileAtomically(const QString& path,
                                        const std::function<ProjectFile::Result(QIODevice*)>& write)
{
    if (path.isEmpty())
        return fail(ProjectFile::Status::CannotCreate, ProjectFile::tr("empty file name"));
    // Without a commit the destructor discards the temporary file, so leaving early, even by an
    // exception, does not touch the target.
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once (the sections are
    // written in large writes), so a write the disk refuses fails there and
    // says why, instead of a later flush that has lost the cause.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(ProjectFile::Status::CannotCreate, file.errorString());
    ProjectFile::Result r = write(&file);
    if (!r.ok()) {
        file.cancelWriting();
        return r;
    }
    // The commit can still fail after all writes succeeded; the successful result is then replaced
    // by a failure.
    if (!file.commit())
        return fail(deviceFull(&file) ? ProjectFile::Status::NoSpace : ProjectFile::Status::WriteFailed,
                    file.errorString());
    return r;
}

} // namespace

ProjectFile::Result ProjectFile::saveToDevice(NodeBase* root, QIODevice* device)
{
    // save also relies on this test for a null root: the temporary file is open by then and is
    // discarded when the failure comes back.
    if (!root || !device || !device->isWritable())
        return fail(Status::CannotCreate, ProjectFile::tr("nothing to write to"));
    return writeProject(
        device, [root](QDomDocument& doc, QDomElement& rootElem) { root->Save2XML(doc, rootElem); },
        root->getVersion());
}

ProjectFile::Result ProjectFile::saveNode(NodeBase* project, NodeBase* node, const QString& path,
                                          const std::function<bool(const NodeBase*)>& keepChild)
{
    if (!project || !node)
        return fail(Status::Failed, ProjectFile::tr("nothing to save"));
    // Capturing by reference works because writeFileAtomically calls the function before it
    // returns and does not keep it.
    return writeFileAtomically(path, [&](QIODevice* device) {
        return writeProject(
            device,
            [&](QDomDocument& doc, QDomElement& rootElem) {
                // Builds by hand the child list of a project with a single child, so that the file
                // reads back like any other project.
                QDomElement children = doc.createElement(QStringLiteral("Children"));
                children.setAttribute(QStringLiteral("Count"), 1);
                QDomElement child = doc.createElement(QStringLiteral("Child"));
                child.setAttribute(QStringLiteral("NodeType"), node->GetNodeType());
                const QString variant = NodeFactrory::variantClassOf(node);
                // The Class attribute is written only for nodes that have a variant class.
                if (!variant.isEmpty())
                    child.setAttribute(QStringLiteral("Class"), variant);
                child.setAttribute(QStringLiteral("Name"), XmlText::cleanText(node->GetName()));
                if (keepChild)
                    node->Save2XMLFiltered(doc, child, keepChild);
                else
                    node->Save2XML(doc, child);
                children.appendChild(child);
                rootElem.appendChild(children);
                // Adds the project's own fields beside the child list, on the root element that
                // readInto later hands to the new project.
                project->Save2XML_NodeElement(doc, rootElem);
            },
            node->getVersion());
    });
}

ProjectFile::Result ProjectFile::save(NodeBase* root, const QString& path)
{
    return writeFileAtomically(path, [root](QIODevice* device) { return saveToDevice(root, device); });
}

// Both kinds of file first yield the XML text, which then takes one common path through
// precheckXml, the DOM parser and the nodes. A failure can leave target partly filled, so callers
// must pass a project they can throw away, as read does.
ProjectFile::Result ProjectFile::readInto(NodeProject* target, QIODevice* device)
{
    const qint64 size = device->size();
    Result result;
    try {
        ReadSession session(device);

        // The trailer is the last line of the file's last 300 bytes.
        const qint64 tailStart = qMax<qint64>(0, size - kTailBytes);
        if (!device->seek(tailStart))
            return fail(Status::InvalidFormat, ProjectFile::tr("cannot seek"));
        // A file of 1000 bytes is read from 700 on; one of 120 bytes is read whole, from 0.
        const QByteArray tail = device->read(size - tailStart);
        if (tail.size() != size - tailStart)
            return fail(Status::InvalidFormat, ProjectFile::tr("cannot read the end of the file"));
        const Trailer t = parseTrailer(tail);

        QByteArray xml;
        if (!t.hasVersion) {
            g_Orvane_Version = QStringLiteral("1.1.0");
            // The whole file goes into one QByteArray, whose size has to fit an int.
            if (size > qint64(INT_MAX) - 1)
                return fail(Status::InvalidFormat, ProjectFile::tr("file too large for a plain XML project"));
            // Reading the tail has moved the device to its end.
            if (!device->seek(0))
                return fail(Status::InvalidFormat, ProjectFile::tr("cannot seek"));
            xml = device->readAll();
            if (xml.size() != size)
                return fail(Status::InvalidFormat, ProjectFile::tr("cannot read the file"));
            // Neither a trailer nor XML: a project file that lost its end.
            if (!mayBeXml(xml))
                return fail(Status::InvalidFormat,
                            ProjectFile::tr("the file has no trailer line and is no XML project: the file is "
                                            "damaged or cut short"));
        } else {
            // Set before the nodes are read, and used again below and for the version in the
            // result.
            g_Orvane_Version = t.version;
            // Files this program writes hold numbers there: a trailer that
            // does not is damaged, however its sections would read.
            if (!t.fault.isEmpty())
                return fail(Status::InvalidFormat, ProjectFile::tr("%1: the file is damaged").arg(t.fault));
            // Everything before the trailer line is the body the trailer may name.
            const int lf = tail.lastIndexOf('\n');
            // With tailStart 700 and the line feed at 180 in the tail, the body is the first 880
            // bytes. Without a line feed the body is empty, and only sections at 0 with length 0
            // pass.
            const qint64 body = lf < 0 ? 0 : tailStart + lf;
            // Compares length with the room left instead of adding it to start, since the sum of
            // two huge numbers could overflow. With a body of 880, start 872 allows a length of 8
            // but not 9.
            auto inBody = [body](qint64 start, qint64 length) {
                return start >= 0 && length >= 0 && start <= body && length <= body - start;
            };
            if (!inBody(t.guidStart, t.guidLength) || !inBody(t.namesStart, t.namesLength)
                || !inBody(t.xmlStart, t.xmlLength) || t.xmlLength > qint64(INT_MAX) - 1)
                return fail(Status::InvalidFormat,
                            ProjectFile::tr("trailer names sections outside the file (%1)")
                                .arg(QString::fromUtf8(tail.mid(lf + 1).left(200))));
            qint64 gs = t.guidStart, gl = t.guidLength, ns = t.namesStart, nl = t.namesLength;
            // Both maps must be loaded before ReadFromXML, because list elements in the XML name
            // their strings by position in these tables. A damaged map throws FileFormatError,
            // which is handled at the end.
            XMLIO::ReadMapGUID(QStringList(), true, &gs, &gl);
            XMLIO::ReadMapRowColNames(QStringList(), true, &ns, &nl);
            if (!device->seek(t.xmlStart))
                return fail(Status::InvalidFormat, ProjectFile::tr("cannot seek"));
            xml = device->read(t.xmlLength);
            if (xml.size() != t.xmlLength)
                return fail(Status::InvalidFormat, ProjectFile::tr("XML section ends early"));
            // The XML's checksum record sits between the name map and the
            // XML; a file written before it has the XML right after the map.
            const qint64 mapsEnd = t.namesStart + t.namesLength;
            // For example, a name map at 824 with length 24 ends at 848; XML starting at 872
            // leaves exactly 24 bytes for the record.
            if (t.xmlStart - mapsEnd == kXmlSumBytes) {
                if (!device->seek(mapsEnd))
                    return fail(Status::InvalidFormat, ProjectFile::tr("cannot seek"));
                const QByteArray record = device->read(kXmlSumBytes);
                const QByteArray expected = xmlSumRecord(xml);
                // The size is tested first, so the reads at byte 16 stay inside the record. The
                // first 16 bytes compare magic and length together.
                if (record.size() != kXmlSumBytes || record.left(16) != expected.left(16)
                    || !BlockChecksum::agrees(qFromLittleEndian<quint64>(record.constData() + 16),
                                              qFromLittleEndian<quint64>(expected.constData() + 16)))
                    return fail(Status::InvalidFormat,
                                ProjectFile::tr("the XML part fails its checksum: the file is damaged"));
            }
        }

        const QString problem = precheckXml(xml);
        if (!problem.isEmpty())
            return fail(Status::InvalidFormat, problem);
        QDomDocument doc;
        QString err;
        int line = 0, col = 0;
        if (!doc.setContent(xml, false, &err, &line, &col))
            return fail(Status::InvalidFormat, ProjectFile::tr("XML error at %1:%2: %3").arg(line).arg(col).arg(err));
        // The DOM holds its own copy, so the text is released before the nodes allocate their
        // data.
        xml.clear();
        QDomElement rootElem = doc.documentElement();
        if (rootElem.isNull())
            return fail(Status::InvalidFormat, ProjectFile::tr("no root element"));
        // Matrix data are fetched from the device during this call, so the device and the session
        // must still be open.
        target->ReadFromXML(rootElem);
        // GUIDs name nodes for references and windows: two nodes with one
        // GUID (a node imported next to its own copy) cannot both keep it.
        result.renewedGUIDs = target->RenewDuplicateGUIDs();
        // Comes after the renewal so that it works with the GUIDs the nodes finally keep.
        target->UpdateNodeGUID2NodePtr();

        if (g_Orvane_Version != QLatin1String("1.1.0")) {
            // A length of 0 makes the map readers return an empty table without touching the
            // device, which releases the strings now that the nodes have been read.
            qint64 zero = 0, zeroLen = 0;
            XMLIO::ReadMapGUID(QStringList(), true, &zero, &zeroLen);
            XMLIO::ReadMapRowColNames(QStringList(), true, &zero, &zeroLen);
        }
        result.skippedTypes = XMLIO::skippedNodeTypes();
        if (!result.skippedTypes.isEmpty()) {
            // Read without them and saved again, the file would lose them.
            const QStringList names = XMLIO::skippedNodeNames();
            QStringList kinds;
            // Types and names are noted in pairs, so one index serves both lists. With 12 skipped
            // nodes the message names ten and adds "2 more".
            for (int i = 0; i < result.skippedTypes.size() && i < 10; ++i)
                kinds << ProjectFile::tr("\"%1\" (type %2)")
                             .arg(names.value(i).left(60), QString::number(result.skippedTypes[i]));
            if (result.skippedTypes.size() > 10)
                kinds << ProjectFile::tr("%1 more").arg(result.skippedTypes.size() - 10);
            Result refused = fail(Status::InvalidFormat,
                                  ProjectFile::tr("the file holds nodes of a kind this version cannot read: %1")
                                      .arg(kinds.join(QStringLiteral(", "))));
            // fail starts from an empty Result, so the types have to be copied over.
            refused.skippedTypes = result.skippedTypes;
            return refused;
        }
        // Left-out nodes do not make the read fail; the caller learns of them only through this
        // list.
        result.leftOut = XMLIO::leftOutNodes();
    } catch (const FileFormatError& e) {
        return fail(Status::InvalidFormat, QString::fromStdString(e.what()));
    } catch (const std::bad_alloc&) {
        return fail(Status::OutOfMemory, ProjectFile::tr("out of memory while reading"));
    } catch (const std::exception& e) {
        return fail(Status::Failed, QString::fromStdString(e.what()));
    } catch (...) {
        // Catches whatever is not a std::exception, so nothing thrown inside the try block leaves
        // this method.
        return fail(Status::Failed, QString());
    }
    result.status = Status::Ok;
    result.version = g_Orvane_Version;
    return result;
}

std::unique_ptr<NodeProject> ProjectFile::read(const QString& path, Result* result)
{
    Result local;
    // result may be null; the outcome then goes into a local that is dropped.
    Result& r = result ? *result : local;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        r = fail(Status::CannotOpen, path.isEmpty() ? ProjectFile::tr("empty file name") : file.errorString());
        return nullptr;
    }
    std::unique_ptr<NodeProject> project;
    try {
        project.reset(new NodeProject());
    } catch (const std::bad_alloc&) {
        r = fail(Status::OutOfMemory, QString());
        return nullptr;
    }
    // readInto fills a project nobody else has seen yet, and a failed one is destroyed here with
    // whatever it had read.
    r = readInto(project.get(), &file);
    if (!r.ok())
        project.reset();
    return project;
}

ProjectFile::Result ProjectFile::open(NodeProject* project, const QString& path)
{
    if (!project)
        return fail(Status::Failed, ProjectFile::tr("no project"));
    Result r;
    // The file is read completely into a separate project first; project itself is not touched
    // until that has succeeded.
    std::unique_ptr<NodeProject> loaded = read(path, &r);
    if (!loaded)
        return r;
    project->RemoveAllChildren();
    project->SetGUID(loaded->GetGUID());
    project->SetTag(loaded->GetTag());
    project->SetNote(loaded->GetNote());
    project->SetDescription(loaded->GetDescription());
    project->setExpanded(loaded->isExpanded());
    // A copy of the list, so the loop stays valid even if handing over a node changes the list of
    // loaded.
    const QList<NodeBase*> children = loaded->GetChildren();
    for (NodeBase* c : children)
        project->PushBackChildNode(c);
    loaded.reset();
    // Runs last, when the children are in place and the project they came from is gone.
    project->UpdateNodeGUID2NodePtr();
    return r;
}

} // namespace Interfaces
} // namespace KVB
