#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include "nodes/matrix/NodeMatrixContent.h"

namespace KVB {
namespace Interfaces {

// The stored form of a matrix's content: one <MatrixData> element in the
// node's content, with the values, X and Y as raw blocks of the project file
// (XMLIO::saveMemberMatrix), the names, titles and GUIDs as string lists, the
// class tables and the additional information.
class NodeMatrixXml
{
public:
    static void save(QDomDocument& doc, QDomElement& content, const NodeMatrixContent& c,
                     const QStringList& additionalInfo);
    // Reads what save wrote. A content without <MatrixData> reads as empty;
    // a class without a valid value or style throws FileFormatError. The
    // sizes are not checked here (NodeMatrixContent::consistencyError); a
    // matrix stored without X rows or Y columns as 0 x 0 gets their shape.
    static void read(const QDomElement& content, NodeMatrixContent& c, QStringList& additionalInfo);
};

} // namespace Interfaces
} // namespace KVB
