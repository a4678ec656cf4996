#pragma once
// O-PLS and O-PLS-DA models of gasoline built through their model command,
// as the program builds them: 4 components (the predictive one and up to 3
// orthogonal ones), 5-fold cross-validation, mean-centred. The O-PLS-DA
// model classes the samples by octane: above the median class 2, else 1.

#include "ResultFixtures.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"

extern bool gCalculate_x_residual;

struct GasolineOpls : GasolineModel
{
    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        // The cross-validated Q residuals are made only when asked for.
        gCalculate_x_residual = true;
        return GasolineModel::build<NodeCommandModelOPLS>([](NodeCommandModelOPLS* c) {
            return c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {},
                              CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
        });
    }
};

struct GasolineOplsDa : GasolineModel
{
    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        gCalculate_x_residual = true;
        ReportMsg::registerMetaTypes();
        data.reset(TestFixtures::loadGasoline());
        if (!data)
            return false;
        const arma::vec y = data->getY()->col(0);
        const double med = arma::median(y);
        for (arma::uword i = 0; i < y.n_elem; ++i)
            if (!data->setY(int(i), 0, y[i] > med ? 2.0 : 1.0))
                return false;
        NodeBatchTreatment batch(QStringLiteral("Batch"));
        auto* c = new NodeCommandModelOPLSDA(&batch);
        if (!c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, CDataPretreat::CenterMean,
                        CDataPretreat::ScaleNone))
            return false;
        NodeBase* out = nullptr;
        if (c->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
            return false;
        model.reset(qobject_cast<NodeModel*>(out));
        return model != nullptr;
    }
};
