/*
 * Fits four regression and classification models in one go and keeps them together with the
 * matrices they were fitted on. build() loads gasoline first, since the PCR, PLS and MLR fits all
 * draw on it, and passes a configured command per model to fit(). It reports success only when all
 * four models exist, so call it and check its result before asking plot() for a node.
 */
#pragma once
// PCR, PLS and MLR models of gasoline and a PLS-DA model of two classes,
// built through their model commands as the program builds them, and their
// result plot nodes by type code.

#include <memory>

#include <QAbstractButton>

#include "ModelingFixtures.h"
#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeModel.h"

struct RegressionModels
{
    // Members are destroyed in reverse order of declaration, so the models go before the matrices
    // they were fitted on. Keep the matrices first.
    std::unique_ptr<KVB::Interfaces::NodeMatrix> gasoline;
    std::unique_ptr<KVB::Interfaces::NodeMatrix> fiveVariables;   // five columns of gasoline, for MLR
    std::unique_ptr<KVB::Interfaces::NodeMatrix> twoClasses;
    std::unique_ptr<KVB::Interfaces::NodeBase> pcr, pls, mlr, plsda;

    bool build()
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        ReportMsg::registerMetaTypes();
        gasoline.reset(TestFixtures::loadGasoline());
        if (!gasoline)
            return false;
        NodeBatchTreatment batch(QStringLiteral("Batch"));

        auto* pcrCommand = new NodeCommandModelPCR(&batch);
        pcrCommand->setParm(PCR1::PCR_SVD, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                            CDataPretreat::ScaleNone);
        pcr.reset(fit(pcrCommand, gasoline.get()));

        auto* plsCommand = new NodeCommandModelPLS(&batch);
        plsCommand->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {},
                            CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
        pls.reset(fit(plsCommand, gasoline.get()));

        // Zero-based columns, so gasoline needs at least 361 of them. join_rows puts the five at 0
        // to 4 and Y right after, which is why column 5 is the one converted below.
        const arma::uvec cols{50, 120, 200, 280, 360};
        fiveVariables.reset(new NodeMatrix(QStringLiteral("five"),
                                           arma::mat(arma::join_rows(gasoline->getMat()->cols(cols), *gasoline->getY())),
                                           true, true));
        if (!fiveVariables->cTableConvertY({5}))
            return false;
        auto* mlrCommand = new NodeCommandModelMLR(&batch);
        if (!mlrCommand->setParm(true, CV_Blocks, CV_Y_Original, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                                 CDataPretreat::ScaleNone))
            return false;
        mlr.reset(fit(mlrCommand, fiveVariables.get()));

        twoClasses.reset(twoClassMatrix());
        auto* daCommand = new NodeCommandModelPLSDA(&batch);
        daCommand->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, CDataPretreat::CenterMean,
                           CDataPretreat::ScaleNone);
        plsda.reset(fit(daCommand, twoClasses.get()));
        // A failed PCR, PLS or MLR fit does not stop the build early; it leaves a null pointer
        // that is caught here.
        return pcr && pls && mlr && plsda;
    }

    // The result plot node of that type code in a model's plots folder.
    template <class T>
    static T* plot(KVB::Interfaces::NodeBase* model, int type)
    {
        // A null model, a missing folder and a node of another class all give null, so callers
        // need only one check.
        KVB::Interfaces::NodeBase* plots = model ? model->GetSubNode(0x109, false) : nullptr;
        return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
    }

private:
    static KVB::Interfaces::NodeBase* fit(KVB::Interfaces::NodeCommandModel* command, KVB::Interfaces::NodeMatrix* data)
    {
        KVB::Interfaces::NodeBase* out = nullptr;
        if (command->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
            return nullptr;
        return out;
    }
};
