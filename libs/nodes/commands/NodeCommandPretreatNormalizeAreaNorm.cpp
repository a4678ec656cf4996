/*
 * Fixes the row normalisation to the area method by passing it to the base's protected
 * constructor, which binds the matching one-method table; an empty name becomes the translated
 * default here.
 */
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeAreaNorm::NodeCommandPretreatNormalizeAreaNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Area Normalization") : name, parent, CDataPretreat::NormalizeArea)
{
}

NodeCommandPretreatNormalizeAreaNorm::NodeCommandPretreatNormalizeAreaNorm(NodeBase* parent)
    : NodeCommandPretreatNormalizeAreaNorm(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
