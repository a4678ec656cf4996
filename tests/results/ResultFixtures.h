#pragma once
// Models of gasoline built through their model command as the program builds
// them, and their result plot nodes by type code.

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"

// A model of gasoline: set configures the command (false: not built).
struct GasolineModel
{
    std::unique_ptr<KVB::Interfaces::NodeMatrix> data;
    std::unique_ptr<KVB::Interfaces::NodeModel> model;

    template <class Command, class Setter>
    bool build(Setter set)
    {
        using namespace KVB::Interfaces;
        ReportMsg::registerMetaTypes();
        data.reset(TestFixtures::loadGasoline());
        if (!data)
            return false;
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        auto* command = new Command(&batch);
        if (!set(command))
            return false;
        NodeBase* out = nullptr;
        if (command->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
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

// PLS, 6 components, 10-fold cross-validation.
struct GasolinePls : GasolineModel
{
    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        return GasolineModel::build<NodeCommandModelPLS>([](NodeCommandModelPLS* pls) {
            pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone);
            return true;
        });
    }
};

// PCA, 6 components, 10-fold cross-validation.
struct GasolinePca : GasolineModel
{
    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        return GasolineModel::build<NodeCommandModelPCA>([](NodeCommandModelPCA* pca) {
            return pca->setParm({}, {}, 6, CV_Blocks, 10, 1, PCA::PCA_SVD, CDataPretreat::CenterMean,
                                CDataPretreat::ScaleNone);
        });
    }
};
