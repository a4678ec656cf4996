/*
 * Keeps a fitted PLS discriminant model as a PLS latent model plus the class values and class
 * title that turn predicted y back into classes. Fitting passes the coded y's titles to setModel
 * and then adds the class tables to the results and validation folders. Prediction rebuilds the
 * algorithm's result from the latent model, the classes and the coding flag. Saving and reading
 * both handle the base content first and the class part after it.
 */
#include "nodes/models/NodeModelDiscriminant.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

void NodeModelPlsDaBase::setPlsDaModel(const PLSDA::PlsDaResult& r, const NodeMatrix& train, const QString& classTitle,
                                       const NodeBatchTreatment* batch)
{
    // The y the PLS model knows: the class column, or one dummy column per class.
    const QStringList yTitles = m_dummy ? classTitles(r.classes) : QStringList{classTitle};
    setModel(LatentModelKind::PLS, r.pls, train, yTitles, batch);
    m_classTitle = classTitle;
    m_classes = r.classes;

    const ResultRows samples = ModelResultNodes::sampleRows(train, int(r.yCoded.n_rows));
    const QStringList pcs = numberedTitles(QStringLiteral("PC %1"), int(r.calibration.predicted.n_cols));
    // A folder is added only when the lookup finds none, so the class tables join results already
    // stored under this model.
    NodeBase* res = GetSubNode(NodeType::FolderResults, false);
    if (!res)
        res = ModelResultNodes::addFolder(this, NodeType::FolderResults);
    NodeBase* val = GetSubNode(NodeType::FolderValidation, false);
    if (!val)
        val = ModelResultNodes::addFolder(this, NodeType::FolderValidation);
    addDiscriminantSummary(res, val, r.calibration, r.validation, samples, pcs, r.classes);
}

int NodeModelPlsDaBase::predictClasses(const arma::mat& Xnew, arma::mat& classes, arma::mat& yPredicted,
                                       QString& message) const
{
    PLSDA::PlsDaResult model;
    model.pls = latentModel();
    model.classes = m_classes;
    model.dummyCoded = m_dummy;
    // Classes and PLS factors are stored apart, so both are checked; with fewer than two classes
    // there is nothing to tell apart.
    if (m_classes.n_elem < 2 || model.pls.status != ResultOk) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeModelDiscriminant", "The model holds no classes.");
        return ResultError;
    }
    model.status = ResultOk;
    return PLSDA::predictPlsDa(model, Xnew, classes, yPredicted, message);
}

void NodeModelPlsDaBase::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeModel::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("Discriminant"));
    XmlText::appendTextElement(doc, e, QStringLiteral("ClassTitle"), m_classTitle);
    XMLIO::saveMatrix(doc, e, QStringLiteral("Classes"), arma::mat(m_classes));
    content.appendChild(e);
}

void NodeModelPlsDaBase::ReadFromXML_Content(QDomElement& content)
{
    // The base is read first because the class check below compares with getYNum(), the y columns
    // of the PLS model.
    NodeModel::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("Discriminant"));
    if (e.isNull())
        return;
    // Empty classes are accepted, as from a node saved before any fit. Otherwise one column of at
    // least two finite values is required, and with dummy coding one class per y column: three
    // classes need getYNum() to be 3.
    const arma::mat classes = XMLIO::readMatrix(e, QStringLiteral("Classes"));
    if (!classes.is_finite() || (!classes.is_empty() && (classes.n_cols != 1 || classes.n_rows < 2))
        || (m_dummy && !classes.is_empty() && int(classes.n_rows) != getYNum()))
        throw FileFormatError(NodeModelPlsDaBase::tr("Discriminant model: bad classes."));
    m_classTitle = e.firstChildElement(QStringLiteral("ClassTitle")).text();
    m_classes = classes.is_empty() ? arma::vec() : arma::vec(classes.col(0));
}

} // namespace Interfaces
} // namespace KVB
