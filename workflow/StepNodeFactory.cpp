/*
 * Turns a workflow step number into a new node under the project's information node. create()
 * looks up the creator registered for the number and runs it. Where a step builds on an earlier
 * one, its creator finds that step's node with stepOf(), takes the GUID of its matrix and has the
 * new node look the matrix up; if that fails, refuse() deletes the new node and writes the reason.
 * Steps 7 and 8 end in withModel(), which attaches the model to apply. The table starts empty, so
 * registerStepNodes has to run before create() gives anything.
 */
#include "workflow/StepNodeFactory.h"

#include "nodes/core/NodeTypes.h"
#include "nodes/models/NodeModelX.h"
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

#include <memory>

using namespace KVB::Interfaces;

StepNodeFactory& StepNodeFactory::instance()
{
    static StepNodeFactory factory;
    return factory;
}

void StepNodeFactory::add(int step, Creator creator)
{
    // A second creator for the same step replaces the first.
    m_creators.insert(step, std::move(creator));
}

bool StepNodeFactory::has(int step) const
{
    return m_creators.contains(step);
}

NodeBase* StepNodeFactory::create(int step, Pattern_NodeProjectInfo* info, QString* failure) const
{
    // Cleared before the early return, so a step without a creator does not leave the caller with
    // the reason of an earlier call.
    if (failure)
        failure->clear();
    const auto it = m_creators.constFind(step);
    if (!info || it == m_creators.constEnd())
        return nullptr;
    // Creators get a string of their own, so they and refuse() can write to it without a null
    // check even when the caller passed no failure pointer.
    QString reason;
    NodeBase* node = (*it)(info, &reason);
    if (failure)
        *failure = reason;
    return node;
}

namespace {

// The step of type T under info, or null.
template <class T>
T* stepOf(Pattern_NodeProjectInfo* info, int type)
{
    // A node with the wanted type code but of another class counts as not there.
    return qobject_cast<T*>(info->GetSubNode(type, false));
}

// Drops a step node that could not start and says why.
NodeBase* refuse(NodeBase* node, QString* failure, const QString& reason)
{
    // The node is gone after this, so a creator has to return the null at once and not touch the
    // node again.
    delete node;
    *failure = reason;
    return nullptr;
}

// The validation steps (7, and 8 of a validation or prediction project)
// apply the model the modelling step built, when there is one, after the
// methods that made the model's data. A validation or prediction project
// made from a project without workflow steps applies its model of the
// project's kind, the one it was opened for.
NodeBase* withModel(Pattern_ModelApplyBase* node, Pattern_NodeProjectInfo* info, QString* failure)
{
    // A modelling step decides alone: if its GUID leads to no NodeModelX, the step is refused and
    // the project's own model is not tried. With no modelling step, and outside a validation or
    // prediction project, no model is set here and InitValidationBatch() decides whether the step
    // can start.
    if (auto* modeling = stepOf<Pattern_Modeling>(info, NodeType::StepModeling)) {
        const QString guid = modeling->getModelGUID();
        NodeBase* model = info->FindNodeInWholeTree(guid);
        if (!qobject_cast<NodeModelX*>(model))
            return refuse(node, failure, QStringLiteral("find model by FindNodeInWholeTree(%1) = NULL").arg(guid));
        node->setModel(model);
    } else if (info->isValiditonPrediction() && info->GetParent()) {
        NodeBase* model = info->GetParent()->GetSubNode(info->getModelingType(), false);
        if (!qobject_cast<NodeModelX*>(model))
            return refuse(node, failure, QStringLiteral("no model of the kind 0x%1").arg(info->getModelingType(), 0, 16));
        node->setModel(model);
    }
    // Comes after setModel(), so the batch is set up with the model already in place.
    if (!node->InitValidationBatch())
        return refuse(node, failure, QStringLiteral("InitValidationBatch() = 0"));
    return node;
}

} // namespace

void registerStepNodes(StepNodeFactory& factory)
{
    factory.add(1, [](Pattern_NodeProjectInfo* info, QString*) -> NodeBase* {
        return new Pattern_ImportData(StepNodeFactory::tr("Import Data"), info);
    });
    factory.add(2, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* node = new Pattern_AnomalyDetection(StepNodeFactory::tr("Anomaly Detection"), info);
        NodeBase* raw = node->getRawDataMatrixFromProjectTree();
        // new_PCAMDNode() is not called without raw data. The reason tells the two cases apart: "p
        // = 0, b = 0" when the matrix is missing, "p = 1, b = 0" when it is there but the call
        // failed.
        const bool built = raw && node->new_PCAMDNode();
        if (!raw || !built)
            return refuse(node, failure, QStringLiteral("p = %1, b = %2").arg(raw ? 1 : 0).arg(built ? 1 : 0));
        return node;
    });
    factory.add(3, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* prev = stepOf<Pattern_AnomalyDetection>(info, NodeType::StepAnomalyDetection);
        // No reason is set, because without the anomaly detection step this one does not apply,
        // which is not a failure. The test comes before the new node is made, so there is nothing
        // to delete.
        if (!prev)
            return nullptr;
        auto* node = new Pattern_SamplePartition(StepNodeFactory::tr("Sample Partition"), info);
        const QString guid = prev->get_NormalyMatrix_guid();
        if (!node->get_NormalyDataMatrixRowSet_FromProjectTree(guid))
            return refuse(node, failure,
                          QStringLiteral("samplepartition->get_NormalyDataMatrixRowSet_FromProjectTree(%1) = 0").arg(guid));
        // Reached only once the normal samples have been found.
        if (!node->new_PCANode())
            return refuse(node, failure, QStringLiteral("samplepartition->new_PCANode() = 0"));
        return node;
    });
    factory.add(4, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* prev = stepOf<Pattern_SamplePartition>(info, NodeType::StepSamplePartition);
        if (!prev)
            return nullptr;
        auto* node = new Pattern_Pretreat(StepNodeFactory::tr("Pretreat Partition"), info);
        const QString guid = prev->get_CalibrationMatrix_guid();
        if (!node->get_CalibrationMatrixRowSet_FromProjectTree(guid))
            return refuse(node, failure,
                          QStringLiteral("Pretreatpartition->get_CalibrationMatrixRowSet_FromProjectTree(%1) = NULL")
                              .arg(guid));
        // Left until the calibration set is found, so a refused node never gets this far.
        node->InitPretreatDefaultParameters();
        return node;
    });
    factory.add(5, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* prev = stepOf<Pattern_Pretreat>(info, NodeType::StepPretreat);
        if (!prev)
            return nullptr;
        // The second argument of tr() is a disambiguation: it lets this text be translated
        // differently from the same words used elsewhere.
        auto* node = new Pattern_VariableSelection(StepNodeFactory::tr("Variable Selection", "workflow step"), info);
        const QString guid = prev->getPretreatedMatrixGUID();
        if (!node->get_PretreatedMatrix_FromProjectTree(guid))
            return refuse(node, failure,
                          QStringLiteral("Varselectpartition->get_PretreatedMatrix_FromProjectTree(%1) = NULL").arg(guid));
        return node;
    });
    // The model is built on the variable-selected matrix of step 5; without
    // a selection there, on the pretreated matrix of step 4.
    factory.add(6, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* node = new Pattern_Modeling(StepNodeFactory::tr("Modeling"), info);
        QString guid;
        if (auto* selection = stepOf<Pattern_VariableSelection>(info, NodeType::StepVariableSelection))
            guid = selection->getVarSelectedMatrixGUID();
        if (guid.isEmpty())
            if (auto* pretreat = stepOf<Pattern_Pretreat>(info, NodeType::StepPretreat))
                guid = pretreat->getPretreatedMatrixGUID();
        // When neither step gives a GUID the lookup is skipped, and InitModelingUserSelected()
        // decides whether modelling can start.
        if (!guid.isEmpty() && !node->get_VarSelectedMatrix_FromProjectTree(guid))
            return refuse(node, failure,
                          QStringLiteral("modeling->get_VarSelectedMatrix_FromProjectTree(%1) = NULL").arg(guid));
        if (!node->InitModelingUserSelected())
            return refuse(node, failure,
                          QStringLiteral("modeling->InitModelingUserSelected() = 0, model kind 0x%1")
                              .arg(info->getUserSelectedModelingType(), 0, 16));
        return node;
    });
    factory.add(7, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        auto* node = new Pattern_Validation(StepNodeFactory::tr("Validation"), info);
        // A project without a partition step has no validation set to look up and goes straight on
        // to its model.
        if (auto* partition = stepOf<Pattern_SamplePartition>(info, NodeType::StepSamplePartition)) {
            const QString guid = partition->get_ValidationMatrix_guid();
            if (!node->get_ValidationMatrixRowSet_FromProjectTree(guid))
                return refuse(node, failure,
                              QStringLiteral("validation->get_ValidationMatrixRowSet_FromProjectTree(%1) = NULL")
                                  .arg(guid));
        }
        return withModel(node, info, failure);
    });
    // The eighth step is the new samples' validation or prediction, as the
    // project's pattern says; other projects have none.
    factory.add(8, [](Pattern_NodeProjectInfo* info, QString* failure) -> NodeBase* {
        Pattern_ModelApplyBase* node = nullptr;
        const QString guid = info->getNewSampleMatrixGUID();
        // The new samples are looked up through the derived class, before the node is kept by the
        // base type that withModel() takes.
        if (info->isValiditon()) {
            auto* v = new Pattern_Validation4New(StepNodeFactory::tr("Validation", "new samples"), info);
            v->get_NewSampleMatrix_FromProjectTree(guid);
            node = v;
        } else if (info->isPrediction()) {
            auto* p = new Pattern_Prediction4New(StepNodeFactory::tr("Prediction", "new samples"), info);
            p->get_NewSampleMatrix_FromProjectTree(guid);
            node = p;
        }
        // withModel() uses its node without a null check, so the null of other projects is
        // returned here, with no reason set.
        return node ? withModel(node, info, failure) : nullptr;
    });
}
