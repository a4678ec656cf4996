#pragma once

#include <QCoreApplication>
#include <QString>

#include "import/core/ImportedMatrixContent.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Where every import ends: the content of one matrix (values, names, Y,
// axis, classes) becomes a matrix node appended to the project root, named
// after the source and unique among the root's children. The caller
// announces the returned node (its dialog's signal with the GUID).
class ImportLanding
{
    Q_DECLARE_TR_FUNCTIONS(ImportLanding)
public:
    // With numbered true the name always gets a number (as the MATLAB import
    // names its matrices), otherwise only when another child bears it. Null,
    // with the reason in error, when nothing could be added; the root is then
    // as it was.
    static KVB::Interfaces::NodeMatrix* land(KVB::Interfaces::NodeBase* root, const QString& name,
                                             const ImportedMatrixContent& content, QString& error,
                                             bool numbered = false);
};
