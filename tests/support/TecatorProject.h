#pragma once

// tecator.csv in a project as the dialogs that add rows to a matrix meet it:
// the matrix (215 samples, water as its Y, the file's 100 wavelengths
// 850-1050 nm as its X row), a column set of its first 50 columns, a PLS
// model made on it, and a PLS model made on a matrix of the same numbers
// that is not it (other variables). For tests linking the node library.

#include <QStringList>

#include <armadillo>
#include <memory>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/predict/NewSampleMethods.h"
#include "support/NirSets.h"

namespace TestSupport {

struct TecatorProject
{
    KVB::Interfaces::NodeProject project;
    KVB::Interfaces::NodeMatrix* matrix = nullptr;
    KVB::Interfaces::NodeMatrixColSet* set = nullptr;
    KVB::Interfaces::NodeBase* model = nullptr;
    KVB::Interfaces::NodeBase* otherModel = nullptr;
    arma::rowvec axis;   // the file's wavelengths

    // False when the file cannot be read or a model cannot be made.
    bool build()
    {
        using namespace KVB::Interfaces;
        const NirSet set = readNirSet(QStringLiteral("tecator.csv"));
        if (set.isEmpty() || set.values.n_cols != 103)
            return false;
        axis = arma::rowvec(set.axis(4).t());
        const arma::mat spectra = set.values.cols(3, 102);
        const arma::mat water = set.values.col(0);
        matrix = matrixOf(QStringLiteral("tecator"), spectra, water);
        NodeMatrix* other = matrixOf(QStringLiteral("tecator again"), spectra, water);
        if (!matrix || !other)
            return false;
        QVector<int> first;
        for (int i = 0; i < 50; ++i)
            first << i;
        NodeBase* folder = matrix->GetSubNode(NodeType::FolderColSets, true);
        this->set = new NodeMatrixColSet(QStringLiteral("cols 1-50"), matrix, first, nullptr);
        folder->PushBackChildNode(this->set);
        model = plsOn(matrix);
        otherModel = plsOn(other);
        return model && otherModel;
    }

    // Whether a model takes the matrix's samples (no refusal).
    bool takesMatrix(const KVB::Interfaces::NodeBase* m) const
    {
        return KVB::Interfaces::NewSampleMethods(m, matrix).refusal().isEmpty();
    }

private:
    KVB::Interfaces::NodeMatrix* matrixOf(const QString& name, const arma::mat& spectra, const arma::mat& water)
    {
        auto* m = new KVB::Interfaces::NodeMatrix(name);
        if (!m->resetData(QString(), spectra, {}, {}, {}, {}, {}, water, {QStringLiteral("water")}, arma::mat(axis),
                          {QStringLiteral("Wavelength (nm)")}, nullptr, false)) {
            delete m;
            return nullptr;
        }
        project.PushBackChildNode(m);
        return m;
    }

    KVB::Interfaces::NodeBase* plsOn(KVB::Interfaces::NodeMatrix* data)
    {
        using namespace KVB;
        using namespace KVB::Interfaces;
        NodeBatchTreatment batch;
        auto* cmd = new NodeCommandModelPLS(&batch);
        if (!cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 3, 1, {}, {}, {}, CDataPretreat::CenterMean,
                          CDataPretreat::ScaleNone))
            return nullptr;
        NodeBase* out = nullptr;
        if (cmd->Apply2Matrix(out, data, {QStringLiteral("water")}, false, KVB_OrvaneDLL_Control_Data()) != 0 || !out)
            return nullptr;
        out->SetName(QStringLiteral("PLS (%1)").arg(data->GetName()));
        project.PushBackChildNode(out);
        return out;
    }
};

} // namespace TestSupport
