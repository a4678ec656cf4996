/*
 * Walks the children of a batch and gives each model command a division recomputed for n samples
 * from its own stored kind, fold and start. A custom division is not recomputed: it is kept when a
 * model's index already has n entries, and otherwise the walk ends with a warning and false.
 */
#include "modeling/BatchCrossValidationFit.h"

#include <QMessageBox>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/varsel/NodeCommandVarSel.h"

using namespace KVB::Interfaces;

bool BatchCrossValidationFit::fit(NodeBatchTreatment* batch, int n, QWidget* parent)
{
    for (NodeBase* c : batch->GetChildren()) {
        auto* model = qobject_cast<NodeCommandModel*>(c);
        auto* varsel = qobject_cast<NodeCommandVarSel*>(c);
        if (!model && !varsel)
            continue;
        const int kind = model ? model->getCVType() : varsel->getCVType();
        // Only a model's index is compared, so a variable selection set to custom ends in the
        // warning.
        if (kind == KVB::CV_Custom) {
            // Typed segments belong to the samples they were typed for.
            if (model && model->getCVIndex().n_elem == arma::uword(n))
                continue;
            QMessageBox::warning(parent, tr("Warning!"),
                                 tr("%1 holds custom cross-validation segments, which cannot be rebuilt for %2 "
                                    "samples; choose another kind of cross-validation for it.")
                                     .arg(c->GetName())
                                     .arg(n),
                                 QMessageBox::Ok);
            return false;
        }
        if (!model)
            continue;   // a variable selection divides its samples when it runs
        // p is a copy; the model gets the new index only through setParms().
        ModelParms p = model->parms();
        arma::Col<unsigned int> index;
        KVB::Gfun::makeCVindex(KVB::CV_Type(kind), p.fold, p.start, n, index);
        p.cvIndex = index;
        if (p.start < 1 || p.start > n)
            p.start = 1;
        model->setParms(p);
    }
    return true;
}
