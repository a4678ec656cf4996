#pragma once

#include "nodes/core/NodeBase.h"
#include "nodes/predict/NodeNewSampleResult.h"

// Kinds of project nodes that the project tree treats specially and that the
// node library marks only by their type codes (it has no class of its own for
// them yet).
namespace NodeKinds {

// Validation nodes of a model: 0x304000 to 0x31c000, even multiples of 0x1000.
inline bool isValidationType(int type)
{
    return type >= KVB::Interfaces::NodeType::ValidationPCR
           && type <= KVB::Interfaces::NodeType::LastValidationOrPrediction && (type & 0xfff) == 0
           && ((type >> 12) & 1) == 0;
}

// Prediction nodes of a model: 0x303000 to 0x31d000, odd multiples of 0x1000.
inline bool isPredictionType(int type)
{
    return type >= KVB::Interfaces::NodeType::PredictionPCR
           && type <= KVB::Interfaces::NodeType::LastValidationOrPrediction && (type & 0xfff) == 0
           && ((type >> 12) & 1) == 1;
}

inline bool isValidation(const KVB::Interfaces::NodeBase* node)
{
    return node && isValidationType(node->GetNodeType());
}

inline bool isPrediction(const KVB::Interfaces::NodeBase* node)
{
    return node && isPredictionType(node->GetNodeType());
}

} // namespace NodeKinds
