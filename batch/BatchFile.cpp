/*
 * Saves a list of command nodes as XML and loads such a file back. write lets the list serialize
 * itself; read parses into a scratch project, checks what arrived, clones it and only then changes
 * the caller's list. Outcomes are reported as a status, and BadContent comes with a reason when
 * the caller passes an error string.
 */
#include "batch/BatchFile.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <exception>
#include <memory>
#include <vector>

#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "nodes/core/NodeProject.h"

using namespace KVB::Interfaces;

namespace BatchFile {

Status write(NodeBase* list, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier file as it was.
    QSaveFile file(path);
    if (!list || !file.open(QIODevice::WriteOnly))
        return Status::CannotOpen;
    QDomDocument doc(QStringLiteral("CreateBatch"));
    QDomElement root = doc.createElement(QStringLiteral("CreateBatch"));
    doc.appendChild(root);
    list->Save2XML(doc, root);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 2, QDomNode::EncodingFromDocument);
    // The stream buffers its output, so it is flushed before the status is checked and the file
    // committed.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        return Status::CannotOpen;
    return Status::Ok;
}

Status read(NodeBase* list, const QString& path, QString* error, std::vector<std::unique_ptr<NodeBase>>* former)
{
    if (!list)
        return Status::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::CannotOpen;
    if (file.size() > MaxFileSize) {
        if (error)
            *error = QStringLiteral("The file is larger than a batch file can be.");
        return Status::BadContent;
    }
    // The cap holds even if the file has grown since its size was checked.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    file.close();
    QDomDocument doc;
    if (!doc.setContent(bytes))
        return Status::NotXml;
    QDomElement root = doc.documentElement();

    // Read into a list of our own first, so that a bad file leaves the
    // caller's list untouched.
    int listed = 0;
    // The entries are counted in the XML itself, to be compared with the nodes built from it. A
    // root without a Children element counts as zero, like an empty list.
    const QDomElement children = root.firstChildElement(QStringLiteral("Children"));
    for (QDomElement c = children.firstChildElement(QStringLiteral("Child")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("Child")))
        ++listed;
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return Status::BadContent;
    };
    // Checked before ReadFromXML, so that no nodes are built for an oversized list.
    if (listed > MaxCommands)
        return fail(QStringLiteral("The file lists more commands than a batch can hold."));
    std::unique_ptr<NodeProject> scratch(new NodeProject(QStringLiteral("scratch")));
    try {
        scratch->ReadFromXML(root);
    } catch (const std::exception& e) {
        return fail(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return fail(QStringLiteral("The file could not be read."));
    }
    const QList<NodeBase*> read = scratch->GetChildren();
    // Five entries but four nodes mean that one entry did not become a node; the whole file is
    // refused rather than loaded in part.
    if (read.size() != listed)
        return fail(QStringLiteral("The file holds nodes this program does not know."));
    for (NodeBase* n : read) {
        // Only commands without children pass, and the two manual pretreatments are refused
        // although they have type codes of their own.
        const int type = n->GetNodeType();
        if (!qobject_cast<NodeCommand*>(n) || !n->GetChildren().isEmpty()
            || type == NodeType::CommandPretreatAlimentManual || type == NodeType::CommandPretreatBaseLineRemoveManual)
            return fail(QStringLiteral("The file holds a node that is no method of a batch: %1.").arg(n->GetName()));
    }
    // Copies carry GUIDs of their own: a file read twice, or read beside the
    // list it was saved from, never puts one GUID on two live nodes.
    std::vector<std::unique_ptr<NodeBase>> copies;
    // All clones are made before the list changes; if one fails, the unique_ptrs free those
    // already made.
    for (NodeBase* n : read) {
        copies.emplace_back(n->Clone());
        if (!copies.back())
            return fail(QStringLiteral("The file could not be read."));
    }
    // With former given, the old nodes are handed to the caller, who then owns them, in their old
    // order and behind whatever the vector already holds. The loop runs over its own copy of the
    // child list, so taking nodes out does not disturb it.
    if (former) {
        const QList<NodeBase*> old = list->GetChildren();
        for (NodeBase* n : old)
            former->emplace_back(list->takeChildNode(n));
    } else {
        list->RemoveAllChildren();
    }
    // release() gives up each clone as it is added, so the vector does not delete it on return.
    for (auto& n : copies)
        list->PushBackChildNode(n.release());
    list->UpdateNodeGUID2NodePtr();
    return Status::Ok;
}

} // namespace BatchFile
