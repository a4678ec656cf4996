#pragma once

#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelKinds.h"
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
namespace NodeType = KVB::Interfaces::NodeType;

// The project of a model kind, in the pattern its ModelKind names.
inline ProjectKind of(int modelType)
{
    const KVB::Interfaces::ModelKind* kind = KVB::Interfaces::ModelKinds::find(modelType);
    return ProjectKind{kind ? kind->projectPattern : 0, modelType};
}

inline const ProjectKind PCA = of(NodeType::ModelPCA);
inline const ProjectKind PCR = of(NodeType::ModelPCR);
inline const ProjectKind PLS = of(NodeType::ModelPLS);
inline const ProjectKind PLS2 = of(NodeType::ModelPLS2);
inline const ProjectKind SVR = of(NodeType::ModelSVR);
inline const ProjectKind PLSDA = of(NodeType::ModelPLSDA);
inline const ProjectKind PLS2DA = of(NodeType::ModelPLS2DA);
inline const ProjectKind SVC = of(NodeType::ModelSVC);
inline const ProjectKind PCAMD = of(NodeType::ModelPCAMD);
// What a project is before the user chose a kind (setting.ini's defaults).
inline const ProjectKind Default = of(NodeType::ModelPLSDA);
} // namespace ProjectKinds
