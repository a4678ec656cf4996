/*
 * Keeps a multiple linear regression as its coefficient matrix, response names and intercept flag,
 * and lays out the fit's tables and plots as child nodes. Prediction needs the coefficients alone
 * and passes them to the MLR algorithm. The result tables are output for display: neither
 * prediction nor this class's own XML element draws on them.
 */
#include "nodes/models/NodeModelMLR.h"

#include "nodes/models/results/ModelResultPlots.h"
#include "nodes/models/results/NodeMLRBetaCoefficients.h"
#include "nodes/models/results/NodeMLRPredictedReference.h"

#include "nodes/io/FileFormatError.h"
#include "algorithms/models/Mlr.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

NodeModelMLR::NodeModelMLR(const QString& name, NodeBase* parent)
    : NodeModel(name, parent)
{
}

// The fields that prediction and saving use are set first, then the folders are filled, and the
// plots are built last, when the matrices are in place.
void NodeModelMLR::setMlrModel(const MlrResult& r, bool withIntercept, const NodeMatrix& train,
                               const QStringList& yTitles, const NodeBatchTreatment* batch)
{
    m_withIntercept = withIntercept;
    m_coefficients = r.coefficients;
    m_mlrYNames = yTitles;
    adoptSources(train, batch);

    // The last coefficient column is the intercept, whatever withIntercept says, so it is not
    // counted as a variable. Four columns mean p = 3 and the titles are three variable names
    // followed by "Intercept".
    const int n = int(r.yFit.n_rows), p = int(r.coefficients.n_cols) - 1;
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    const QStringList vars = QStringList(ModelResultNodes::variableNames(train, p)) << QStringLiteral("Intercept");
    const QStringList one{QStringLiteral("Value")};

    NodeBase* overview = ModelResultNodes::addFolder(this, NodeType::FolderOverview, QStringLiteral("Overview"));
    ModelResultNodes::addDiagnostics(overview, r.diagnostics, one, ModelResultNodes::diagnosticNames(), yTitles);
    NodeBase* res = ModelResultNodes::addFolder(this, NodeType::FolderResults);
    // One row per response and one column per variable, the same layout that reading checks
    // against the names.
    ModelResultNodes::addMatrix(res, QStringLiteral("Beta Coefficients"), r.coefficients, yTitles, vars);
    ModelResultNodes::addMatrix(res, QStringLiteral("Sample Leverage"), arma::mat(r.leverage), samples, one);
    NodeBase* val = ModelResultNodes::addFolder(this, NodeType::FolderValidation);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Calibration"), r.yFit, samples, yTitles);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Validation"), r.yCV, samples, yTitles);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Residuals"), r.yResiduals, samples, yTitles);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Validation Residuals"), r.yCVResiduals, samples, yTitles);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Studentized Residuals"), r.yStudentized, samples, yTitles);
    ModelResultPlots::buildRegression<NodeMLRBetaCoefficients, NodeMLRPredictedReference>(this, yTitles);
}

int NodeModelMLR::predictMlr(const arma::mat& Xnew, arma::mat& yPredicted, QString& message) const
{
    MlrResult model;
    // Without coefficients the model is handed over with an error status; the code and message
    // returned are those of MLR::predictMlr.
    model.status = m_coefficients.is_empty() ? ResultError : ResultOk;
    model.coefficients = m_coefficients;
    return MLR::predictMlr(model, Xnew, yPredicted, message);
}

void NodeModelMLR::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeModel::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("MLRModel"));
    e.setAttribute(QStringLiteral("withIntercept"), NodeContentIO::boolText(m_withIntercept));
    XMLIO::saveStringList(doc, e, QStringLiteral("YNames"), m_mlrYNames, false);
    XMLIO::saveMatrix(doc, e, QStringLiteral("Coefficients"), m_coefficients);
    content.appendChild(e);
}

void NodeModelMLR::ReadFromXML_Content(QDomElement& content)
{
    NodeModel::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("MLRModel"));
    if (e.isNull())
        return;
    // All three values go into locals first, so coefficients that are refused leave the flag,
    // names and matrix of this class unchanged.
    const bool with = NodeContentIO::readBool(e, QStringLiteral("withIntercept"), true);
    const QStringList names = XMLIO::readStringList(e, QStringLiteral("YNames"), false);
    const arma::mat b = XMLIO::readMatrix(e, QStringLiteral("Coefficients"));
    // An empty matrix is accepted as a model without a fit. Otherwise there must be at least one
    // variable besides the intercept and one row per response name: two responses on three
    // variables need a 2 x 4 matrix.
    if (!b.is_finite() || (!b.is_empty() && (b.n_cols < 2 || int(b.n_rows) != names.size())))
        throw FileFormatError(NodeModelMLR::tr("MLR model: bad coefficients."));
    m_withIntercept = with;
    m_mlrYNames = names;
    m_coefficients = b;
}

} // namespace Interfaces
} // namespace KVB
