/*
 * Supplies the node factory with creators for the workflow step classes. One function pairs type
 * codes with pointers to instances of a small template, and it calls none of them itself, so a
 * step object comes into being when its creator is run. The codes have to be registered before the
 * factory is asked for them.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Prediction4New.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "nodes/workflow/Pattern_VariableSelection.h"

namespace KVB {
namespace Interfaces {

namespace {
// T has to derive from NodeBase and have a default constructor, or the instantiation doesn't
// compile. Each call allocates a new object and returns a raw pointer, so its lifetime is up to
// the caller.
template <class T>
NodeBase* make()
{
    return new T();
}
} // namespace

void registerPatternNodes()
{
    NodeFactrory::registerType(NodeType::ProjectInfo, &make<Pattern_NodeProjectInfo>);
    NodeFactrory::registerType(NodeType::StepImportData, &make<Pattern_ImportData>);
    NodeFactrory::registerType(NodeType::StepAnomalyDetection, &make<Pattern_AnomalyDetection>);
    NodeFactrory::registerType(NodeType::StepSamplePartition, &make<Pattern_SamplePartition>);
    NodeFactrory::registerType(NodeType::StepPretreat, &make<Pattern_Pretreat>);
    NodeFactrory::registerType(NodeType::StepVariableSelection, &make<Pattern_VariableSelection>);
    NodeFactrory::registerType(NodeType::StepModeling, &make<Pattern_Modeling>);
    NodeFactrory::registerType(NodeType::StepValidation, &make<Pattern_Validation>);
    NodeFactrory::registerType(NodeType::StepValidation4New, &make<Pattern_Validation4New>);
    NodeFactrory::registerType(NodeType::StepPrediction4New, &make<Pattern_Prediction4New>);
}

} // namespace Interfaces
} // namespace KVB
