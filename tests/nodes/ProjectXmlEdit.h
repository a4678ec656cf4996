#pragma once
// The XML part of a project file taken out and put back: tests that damage
// a node's XML on purpose, to reach the node readers' own checks past the
// XML's checksum, or that make a file as earlier builds wrote it.

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"

namespace ProjectXmlEdit {

using KVB::Interfaces::BlockChecksum;
using KVB::Interfaces::ProjectFile;

// A file's bytes (empty when it cannot be read), and bytes written as a
// whole file.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The XML part of a project file's bytes.
inline QByteArray xmlOf(const QByteArray& file)
{
    const ProjectFile::Trailer t = ProjectFile::parseTrailer(file.right(300));
    return file.mid(int(t.xmlStart), int(t.xmlLength));
}

// The file with its XML replaced by xml, its binary sections kept and its
// trailer mended: with the XML's checksum record as this version writes it
// (summed), or without it, as files written before the record have it.
inline QByteArray withXml(const QByteArray& file, const QByteArray& xml, bool summed = true)
{
    ProjectFile::Trailer t = ProjectFile::parseTrailer(file.right(300));
    QByteArray out = file.left(int(t.namesStart + t.namesLength));
    if (summed) {
        char number[8];
        out += "LMXXML01";
        qToLittleEndian(quint64(xml.size()), number);
        out += QByteArray(number, 8);
        qToLittleEndian(BlockChecksum::of(xml.constData(), xml.size()), number);
        out += QByteArray(number, 8);
    }
    t.xmlStart = out.size();
    t.xmlLength = xml.size();
    return out + xml + '\n' + ProjectFile::formatTrailer(t);
}

} // namespace ProjectXmlEdit
