/*
 * Fits a model, runs samples the model has not seen through it and looks up result plots, for
 * programs that need a finished validation to show. Everything starts with build(), which cuts the
 * loaded matrix into two row ranges with rows(), fits on the first and applies the model to the
 * second. The matrix, model and result stay in the struct's members, and plot() only reads the
 * result, so it gives null until build() has succeeded.
 */
#pragma once
// A PLS model of the first 50 gasoline samples (8 components, octane),
// validated with the last 10 through the new-sample runner, as the program
// runs it; the validation's result plot nodes by type code.

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"

struct GasolineValidation
{
    // Members are destroyed in reverse order: the result first, then the model, then the full
    // matrix.
    std::unique_ptr<KVB::Interfaces::NodeMatrix> all;
    std::unique_ptr<KVB::Interfaces::NodeModel> model;
    std::unique_ptr<KVB::Interfaces::NodeBase> node;   // the validation (or prediction)

    // Both ends are inclusive, so 0 to 49 gives 50 rows; all columns are kept. The caller owns the
    // returned matrix.
    static KVB::Interfaces::NodeMatrix* rows(KVB::Interfaces::NodeMatrix& m, int first, int last)
    {
        QVector<int> r, c;
        for (int i = first; i <= last; ++i)
            r << i;
        for (int j = 0; j < int(m.getMat()->n_cols); ++j)
            c << j;
        KVB::Interfaces::NodeMatrixSubSet s(QString(), &m, r, c);
        return s.Convert2Matrix();
    }

    // yNames empty: a prediction of the same samples.
    bool build(const QStringList& yNames = {QStringLiteral("octane")})
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        ReportMsg::registerMetaTypes();
        all.reset(TestFixtures::loadGasoline());
        if (!all)
            return false;
        std::unique_ptr<NodeMatrix> cal(rows(*all, 0, 49));
        std::unique_ptr<NodeMatrix> last(rows(*all, 50, 59));
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelPLS(&batch);
        if (!cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                          CDataPretreat::ScaleNone))
            return false;
        NodeBase* out = nullptr;
        if (batch.Apply2Matrix(out, cal.get(), false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                               KVB_OrvaneDLL_Control_Data()) != 0)
            return false;
        // The cast gives null for any other node class, which the next check turns into a failed
        // build.
        model.reset(qobject_cast<NodeModel*>(out));
        if (!model)
            return false;
        NodeBatchTreatment4NewSample runner;
        NodeBase* result = nullptr;
        if (runner.Apply2Matrix(model.get(), model->getBatch(), result, last.get(), false, yNames,
                                KVB_OrvaneDLL_Control_Data()) != 0)
            return false;
        node.reset(result);
        return node != nullptr;
    }

    // The plot node of that type code (the first one).
    template <class T = KVB::Interfaces::NodeBase>
    T* plot(int type) const
    {
        // 0x109 is the folder searched for the plot; a missing folder, a missing plot or a plot of
        // another class than T all give null.
        KVB::Interfaces::NodeBase* plots = node ? node->GetSubNode(0x109, false) : nullptr;
        return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
    }
};
