/*
 * Builds a SIMCA model node from one PCA model per class and predicts classes with it.
 * setSimcaModel keeps the class values and residual scales as matrices and adds a PCA child node
 * for each class, tagged with the class value. predictClasses goes through the kept classes, finds
 * each child again by that tag through classModel, and passes models, classes and scales to
 * SIMCA::predictSimca. These three are matched by position, so their order must stay the same.
 */
#include "nodes/models/NodeModelSIMCA.h"

#include <QCoreApplication>

#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/NodeModelPCA.h"

namespace KVB {
namespace Interfaces {

NodeModelSIMCA::NodeModelSIMCA(const QString& name, NodeBase* parent)
    : NodeModelKept(name, parent)
{
}

void NodeModelSIMCA::setSimcaModel(const SIMCA::SimcaResult& r, const NodeMatrix& train, const arma::vec& y,
                                   const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    keep(QStringLiteral("Classes"), arma::mat(r.classes));
    keep(QStringLiteral("ResidualScale"), arma::mat(r.residualScale));

    const arma::mat& X = *train.getMat();
    const ResultRows samples = ModelResultNodes::sampleRows(train, int(X.n_rows));
    NodeBase* group = ModelResultNodes::addFolder(this, NodeType::FolderResultGroup, QStringLiteral("Class Models"));
    group->SetName(QStringLiteral("Class Models"));
    // Rounding lets the exact comparison below find the samples of a class even when a stored
    // value is slightly off: 1.9999999 becomes 2.
    const arma::vec yr = arma::round(y);
    for (arma::uword c = 0; c < r.classes.n_elem; ++c) {
        // The class's own samples, named and identified as in the data, as the
        // class model's training matrix.
        const arma::uvec rows = arma::find(yr == r.classes[c]);
        NodeMatrix classData(QStringLiteral("Class %1").arg(r.classes[c]), arma::mat(X.rows(rows)), true, false);
        QStringList classGuids;
        // Row i of the class matrix is row rows[i] of the whole data. For a class with rows 1 and
        // 4, the names and GUIDs of 1 and 4 go to rows 0 and 1.
        for (arma::uword i = 0; i < rows.n_elem; ++i) {
            classData.setRowName(int(i), 0, samples.names.value(int(rows[i])));
            classGuids << samples.guids.value(int(rows[i]));
        }
        if (!samples.guids.isEmpty())
            ModelResultNodes::shareRowGUIDs(&classData, classGuids);
        auto* m = new NodeModelPCA(QStringLiteral("Class %1").arg(r.classes[c]));
        group->PushBackChildNode(m);
        // The tag is the key classModel searches for. Both sides form it with QString::number in
        // its default format, so class 2 is "2" in both; changing one side alone would lose the
        // class models.
        m->SetTag(QString::number(r.classes[c]));
        // A class model has no y, and the batch treatment is given to the SIMCA node alone,
        // through adoptSources.
        m->setModel(LatentModelKind::PCA, r.models[c], classData, {}, nullptr);
    }

    NodeBase* res = ModelResultNodes::addFolder(this, NodeType::FolderResults);
    ModelResultNodes::addMatrix(res, QStringLiteral("Class Distances"), r.distances, samples, classTitles(r.classes));
    addClassSummary(res, QString(), r.calibration, samples, {QStringLiteral("Model")}, r.classes);
}

arma::vec NodeModelSIMCA::getClasses() const
{
    const arma::mat c = kept(QStringLiteral("Classes"));
    // Vectorising gives a column vector whether the kept matrix is a row or a column.
    return c.is_empty() ? arma::vec() : arma::vectorise(c);
}

NodeModelPCA* NodeModelSIMCA::classModel(double c) const
{
    const NodeBase* group = GetSubNodeByTag(NodeType::FolderResultGroup, QStringLiteral("Class Models"), false);
    if (!group)
        return nullptr;
    for (NodeBase* child : group->GetChildren()) {
        auto* m = qobject_cast<NodeModelPCA*>(child);
        if (m && m->GetTag() == QString::number(c))
            return m;
    }
    return nullptr;
}

QString NodeModelSIMCA::stateError() const
{
    const arma::mat c = kept(QStringLiteral("Classes"));
    const arma::mat s = kept(QStringLiteral("ResidualScale"));
    // The order of the tests matters: at least two classes and as many scales as classes are
    // established before min(), which fails on an empty matrix. A residual scale must be above
    // zero.
    if (c.n_elem < 2 || !c.is_finite() || s.n_elem != c.n_elem || !s.is_finite() || s.min() <= 0.0)
        return tr("the SIMCA classes are incomplete");
    return QString();
}

int NodeModelSIMCA::predictClasses(const arma::mat& Xnew, arma::vec& classes, arma::mat& distances,
                                   QString& message) const
{
    const arma::vec cls = getClasses();
    const arma::mat scale = kept(QStringLiteral("ResidualScale"));
    std::vector<LatentModelResult> models;
    // The latent models are collected in the order of the kept classes. One missing child ends the
    // call with the class named, before anything is predicted.
    for (double c : cls) {
        const NodeModelPCA* m = classModel(c);
        if (!m) {
            message = QCoreApplication::translate("KVB::Interfaces::NodeModelSIMCA",
                                                  "The model of class %1 is missing.")
                          .arg(c);
            return ResultError;
        }
        models.push_back(m->latentModel());
    }
    return SIMCA::predictSimca(models, cls, scale.is_empty() ? arma::vec() : arma::vec(arma::vectorise(scale)), Xnew,
                               distances, classes, message);
}

} // namespace Interfaces
} // namespace KVB
