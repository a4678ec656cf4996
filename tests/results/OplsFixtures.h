#pragma once
// O-PLS and O-PLS-DA models of gasoline built through their model command,
// as the program builds them: 4 components (the predictive one and up to 3
// orthogonal ones), 5-fold cross-validation, mean-centred. The O-PLS-DA
// model classes the samples by octane: above the median class 2, else 1.
// The model is kept as a node: an O-PLS model is no NodeModel.

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"

extern bool gCalculate_x_residual;

struct OplsGasoline
{
    std::unique_ptr<KVB::Interfaces::NodeMatrix> data;
    std::unique_ptr<KVB::Interfaces::NodeBase> model;

    bool build(bool discriminant)
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        // The cross-validated Q residuals are made only when asked for.
        gCalculate_x_residual = true;
        ReportMsg::registerMetaTypes();
        data.reset(TestFixtures::loadGasoline());
        if (!data)
            return false;
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        NodeCommandModel* command = nullptr;
        if (discriminant) {
            const arma::vec y = data->getY()->col(0);
            const double median = arma::median(y);
            for (arma::uword i = 0; i < y.n_elem; ++i)
                if (!data->setY(int(i), 0, y[i] > median ? 2.0 : 1.0))
                    return false;
            auto* c = new NodeCommandModelOPLSDA(&batch);
            if (!c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {},
                            CDataPretreat::CenterMean, CDataPretreat::ScaleNone))
                return false;
            command = c;
        } else {
            auto* c = new NodeCommandModelOPLS(&batch);
            if (!c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {},
                            CDataPretreat::CenterMean, CDataPretreat::ScaleNone))
                return false;
            command = c;
        }
        NodeBase* out = nullptr;
        const int code = command->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data());
        model.reset(out);
        return code == 0 && model;
    }

    // The model's result plot node of that type code.
    template <class T>
    T* plot(int type) const
    {
        KVB::Interfaces::NodeBase* plots = model ? model->GetSubNode(0x109, false) : nullptr;
        return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
    }
};
