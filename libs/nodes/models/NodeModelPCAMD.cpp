/*
 * Stores a fitted PCA-MD model: a PCA model node with the class values and, for each number of
 * components, the class centres and inverse covariance. setPcaMdModel fills the node from a fit,
 * the two XML methods carry the class part in a "PcaMd" element next to the base model's content,
 * and predictClasses joins the base's latent model and the class part into one PcaMdResult for the
 * algorithm. Reading needs the base part first, because the class models are checked against
 * getComponents().
 */
#include "nodes/models/NodeModelPCAMD.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeTypes.h"
#include "algorithms/models/PcaMd.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

NodeModelPCAMD::NodeModelPCAMD(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

void NodeModelPCAMD::setPcaMdModel(const PcaMdResult& r, const NodeMatrix& train, const QString& classTitle,
                                   const NodeBatchTreatment* batch)
{
    setModel(LatentModelKind::PCA, r.pca, train, {}, batch);
    m_classTitle = classTitle;
    m_classes = r.classes;
    m_perComponents = r.perComponents;

    // classFit has one row per sample and one column per number of components, so it gives both
    // sizes for the titles. With three columns the titles are "PC 1", "PC 2" and "PC 3".
    const int A = int(r.classFit.n_cols), n = int(r.classFit.n_rows);
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    QStringList pcs;
    for (int a = 1; a <= A; ++a)
        pcs << QStringLiteral("PC %1").arg(a);
    QStringList diag;
    for (const char* s : PCAMD::kDiagnosticNames)
        diag << QString::fromLatin1(s);

    NodeBase* overview = GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"));
    if (!overview)
        overview = ModelResultNodes::addFolder(this, NodeType::FolderOverview, QStringLiteral("Overview"));
    ModelResultNodes::addMatrix(overview, QStringLiteral("Prediction Diagnostics"), r.diagnostics, pcs, diag);

    NodeBase* val = GetSubNode(NodeType::FolderValidation, false);
    if (!val)
        val = ModelResultNodes::addFolder(this, NodeType::FolderValidation);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Calibration"), r.classFit, samples, pcs);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Validation"), r.classCV, samples, pcs);
    // A suggestion of 0 or less counts as none, and the largest model is taken. With A = 5 and a
    // suggestion of 3, column index 2 is shown as "PC 3"; without one it is index 4, "PC 5". With
    // A = 0 there is no column to take and no table is added.
    const int at = r.suggestedComponents > 0 ? r.suggestedComponents : A;
    if (at > 0)
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted"), arma::mat(r.classFit.col(arma::uword(at - 1))),
                                    samples, {QStringLiteral("PC %1").arg(at)});
}

int NodeModelPCAMD::predictClasses(const arma::mat& Xnew, arma::mat& classes, QString& message) const
{
    PcaMdResult model;
    model.pca = latentModel();
    model.classes = m_classes;
    model.perComponents = m_perComponents;
    // A new node that read a content without a "PcaMd" element is in this state, and a prediction
    // then ends with a message.
    if (m_classes.is_empty() || m_perComponents.empty()) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeModelPCAMD", "The model holds no classes.");
        return ResultError;
    }
    return PCAMD::predictPcaMd(model, Xnew, classes, message);
}

void NodeModelPCAMD::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeModel::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("PcaMd"));
    XmlText::appendTextElement(doc, e, QStringLiteral("ClassTitle"), m_classTitle);
    XMLIO::saveMatrix(doc, e, QStringLiteral("Classes"), arma::mat(m_classes));
    // No component number is written: the position of a "Components" element says how many
    // components its class model uses, so the order of m_perComponents must be kept.
    for (const PcaMdClassModel& m : m_perComponents) {
        QDomElement c = doc.createElement(QStringLiteral("Components"));
        XMLIO::saveMatrix(doc, c, QStringLiteral("Centres"), m.centres);
        XMLIO::saveMatrix(doc, c, QStringLiteral("CovInverse"), m.covInverse);
        e.appendChild(c);
    }
    content.appendChild(e);
}

void NodeModelPCAMD::ReadFromXML_Content(QDomElement& content)
{
    NodeModel::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("PcaMd"));
    if (e.isNull())
        return;
    // The class part is read into locals and assigned to the members only after the last check, so
    // an exception leaves the old class part in place. The base part has been replaced by then.
    const QString title = e.firstChildElement(QStringLiteral("ClassTitle")).text();
    const arma::mat classes = XMLIO::readMatrix(e, QStringLiteral("Classes"));
    if (!classes.is_finite() || (!classes.is_empty() && classes.n_cols != 1))
        throw FileFormatError(NodeModelPCAMD::tr("PCA-MD model: bad classes."));
    const arma::uword C = classes.n_rows;
    std::vector<PcaMdClassModel> per;
    arma::uword a = 0;
    for (QDomElement c = e.firstChildElement(QStringLiteral("Components")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("Components"))) {
        // The count starts at 1 for the first element, and the limit is tested before the matrices
        // of a surplus element are read.
        ++a;
        if (a > arma::uword(getComponents()))
            throw FileFormatError(NodeModelPCAMD::tr("PCA-MD model: more class models than components."));
        PcaMdClassModel m;
        m.centres = XMLIO::readMatrix(c, QStringLiteral("Centres"));
        m.covInverse = XMLIO::readMatrix(c, QStringLiteral("CovInverse"));
        // The a-th class model lives in a score space of a dimensions. With C = 3 classes, the
        // second element needs 3 x 2 centres and a 2 x 2 inverse covariance.
        if (m.centres.n_rows != C || m.centres.n_cols != a || m.covInverse.n_rows != a || m.covInverse.n_cols != a
            || !m.centres.is_finite() || !m.covInverse.is_finite())
            throw FileFormatError(NodeModelPCAMD::tr("PCA-MD model: class model of the wrong size."));
        per.push_back(std::move(m));
    }
    // A file with no class model at all is accepted, and predictClasses reports it later.
    // Otherwise there must be one per component: 3 class models for 4 components are refused.
    if (!per.empty() && per.size() != size_t(getComponents()))
        throw FileFormatError(NodeModelPCAMD::tr("PCA-MD model: class models do not match the components."));
    m_classTitle = title;
    // An empty matrix has no column 0, so it is turned into an empty vector without calling col.
    m_classes = classes.is_empty() ? arma::vec() : arma::vec(classes.col(0));
    m_perComponents = std::move(per);
}

} // namespace Interfaces
} // namespace KVB
