#pragma once
// A PLS model of gasoline (6 components, 10-fold cross-validation), built
// through the model command as the program builds it, and its result plot
// nodes by type code.

#include <memory>

#include "TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"

struct GasolinePls
{
    std::unique_ptr<KVB::Interfaces::NodeMatrix> data;
    std::unique_ptr<KVB::Interfaces::NodeModel> model;

    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        ReportMsg::registerMetaTypes();
        data.reset(TestFixtures::loadGasoline());
        if (!data)
            return false;
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        auto* pls = new NodeCommandModelPLS(&batch);
        pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                     CDataPretreat::ScaleNone);
        NodeBase* out = nullptr;
        if (pls->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
            return false;
        model.reset(qobject_cast<NodeModel*>(out));
        return model != nullptr;
    }

    // The model's result plot node of that type code.
    template <class T>
    T* plot(int type) const
    {
        KVB::Interfaces::NodeBase* plots = model ? model->GetSubNode(0x109, false) : nullptr;
        return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
    }
};
