/*
 * Finds the page for a step node by the type code the node reports. create() looks the code up and
 * hands the ribbon page and the node to the creator, which casts the node to its step class and
 * builds the page on it. The table starts empty, so registerStepPages has to fill it first. The
 * factory does not keep the pages it makes.
 */
#include "workflow/StepPageFactory.h"

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_Prediction4New.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "workflow/MW_AnomalyDetection.h"
#include "workflow/MW_ImportData.h"
#include "workflow/MW_Modeling.h"
#include "workflow/MW_Prediction4New.h"
#include "workflow/MW_Pretreat.h"
#include "workflow/MW_SamplePartition.h"
#include "workflow/MW_Validation.h"
#include "workflow/MW_Validation4New.h"
#include "workflow/MW_VariableSelection.h"

using namespace KVB::Interfaces;

StepPageFactory& StepPageFactory::instance()
{
    static StepPageFactory factory;
    return factory;
}

void StepPageFactory::add(int stepType, Creator creator)
{
    // A second creator for the same type code replaces the first.
    m_creators.insert(stepType, std::move(creator));
}

bool StepPageFactory::has(int stepType) const
{
    return m_creators.contains(stepType);
}

MainWindowChild* StepPageFactory::create(Qtitan::RibbonPage* plotPage, NodeBase* step) const
{
    if (!step)
        return nullptr;
    // Two misses end in null here: a type code with no creator, and a creator whose cast of the
    // node fails.
    const auto it = m_creators.constFind(step->GetNodeType());
    return it == m_creators.constEnd() ? nullptr : (*it)(plotPage, step);
}

namespace {
// A creator of page class Page for step nodes of class Step. The step is
// checked with qobject_cast, so a node whose type code and class disagree
// gets no page.
template <class Page, class Step>
StepPageFactory::Creator stepPage()
{
    // The lambda captures nothing: the page and step classes are fixed by the template arguments,
    // so each pair gets a creator of its own.
    return [](Qtitan::RibbonPage* plotPage, NodeBase* node) -> MainWindowChild* {
        auto* step = qobject_cast<Step*>(node);
        return step ? new Page(plotPage, step) : nullptr;
    };
}
} // namespace

void registerStepPages(StepPageFactory& factory)
{
    factory.add(NodeType::StepImportData, stepPage<MW_ImportData, Pattern_ImportData>());
    factory.add(NodeType::StepAnomalyDetection, stepPage<MW_AnomalyDetection, Pattern_AnomalyDetection>());
    factory.add(NodeType::StepSamplePartition, stepPage<MW_SamplePartition, Pattern_SamplePartition>());
    factory.add(NodeType::StepPretreat, stepPage<MW_Pretreat, Pattern_Pretreat>());
    factory.add(NodeType::StepVariableSelection, stepPage<MW_VariableSelection, Pattern_VariableSelection>());
    factory.add(NodeType::StepModeling, stepPage<MW_Modeling, Pattern_Modeling>());
    factory.add(NodeType::StepValidation, stepPage<MW_Validation, Pattern_Validation>());
    // The eighth workflow step has two node types, one for validating and one for predicting new
    // samples, so nine pages serve eight step numbers.
    factory.add(NodeType::StepValidation4New, stepPage<MW_Validation4New, Pattern_Validation4New>());
    factory.add(NodeType::StepPrediction4New, stepPage<MW_Prediction4New, Pattern_Prediction4New>());
}
