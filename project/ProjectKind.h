#pragma once

#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

// A kind of project the ribbon's New entries make: the workflow pattern and
// the model code the project starts with.
struct ProjectKind
{
    int pattern;
    int modelType;
};

namespace ProjectKinds {
using KVB::Interfaces::Pattern_NodeProjectInfo;
namespace NodeType = KVB::Interfaces::NodeType;
constexpr ProjectKind PCA{Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPCA};
constexpr ProjectKind PCR{Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPCR};
constexpr ProjectKind PLS{Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPLS};
constexpr ProjectKind PLS2{Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPLS2};
constexpr ProjectKind SVR{Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelSVR};
constexpr ProjectKind PLSDA{Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelPLSDA};
constexpr ProjectKind PLS2DA{Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelPLS2DA};
constexpr ProjectKind SVC{Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelSVC};
constexpr ProjectKind PCAMD{Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelPCAMD};
// What a project is before the user chose a kind (setting.ini's defaults).
constexpr ProjectKind Default{Pattern_NodeProjectInfo::PatternClassification, NodeType::ModelPLSDA};
} // namespace ProjectKinds
