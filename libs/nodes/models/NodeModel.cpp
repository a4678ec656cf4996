/*
 * Carries a fitted latent model from the fit into a tree node, to and from XML, and back into the
 * form the prediction code takes. setModel copies the numbers into members and then builds the
 * child nodes. latentModel reassembles a result from those members, and both predict overloads go
 * through it, so a node filled by a fit and one read from a file predict by the same path. The
 * length of m_tt is the component count, and zero there means that no model is held. Loading
 * compares the matrices with each other before the first of these members changes.
 */
#include "nodes/models/NodeModel.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "algorithms/models/LatentModel.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/results/ModelResultPlots.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

NodeModel::NodeModel(const QString& name, NodeBase* parent)
    : NodeModelXY(name, parent)
{
}

void NodeModel::setModel(LatentModelKind kind, const LatentModelResult& r, const NodeMatrix& train,
                         const QStringList& yTitles, const NodeBatchTreatment* batch)
{
    m_kind = kind;
    m_suggested = r.suggestedComponents;
    m_centred = r.centred;
    m_nCalibration = r.nCalibration;
    m_yNames = yTitles;
    m_xCenter = r.xScaler.center();
    m_xSpread = r.xScaler.spread();
    m_xFactor = r.xScaler.factor();
    m_yCenter = r.yScaler.center();
    m_ySpread = r.yScaler.spread();
    m_yFactor = r.yScaler.factor();
    m_R = r.factors.R;
    m_P = r.factors.P;
    m_Q = r.factors.Q;
    m_tt = r.factors.tt;
    m_eigenvalues = r.eigenvalues;
    // A fit without responses may give a Q with no columns. Keeping it as 0 rows by one column per
    // component, 0 x 3 for three components, lets getYNum still return 0 while Q agrees with R and
    // P in its columns, as the reader demands.
    if (m_Q.n_cols == 0)
        m_Q.set_size(0, m_tt.n_elem);

    adoptSources(train, batch);
    ModelResultNodes::build(this, kind, r, train, yTitles);
    ModelResultPlots::build(this, kind, yTitles);
}

// The status is set to ResultOk only after both scalers have been restored from their stored rows.
// With no components or a scaler that refuses its rows, the result goes back with its default
// status and without factors.
LatentModelResult NodeModel::latentModel() const
{
    LatentModelResult r;
    const arma::uword A = m_tt.n_elem;
    if (A == 0 || r.xScaler.restore(m_xCenter, m_xSpread, m_xFactor, m_centred) != ResultOk
        || r.yScaler.restore(m_yCenter, m_ySpread, m_yFactor, m_centred) != ResultOk)
        return r;
    r.status = ResultOk;
    r.components = int(A);
    r.centred = m_centred;
    r.nCalibration = m_nCalibration;
    r.factors.R = m_R;
    r.factors.P = m_P;
    // Undoes the 0 x A shape the node keeps: without responses the result gets a Q of 0 x 0.
    r.factors.Q = m_Q.n_rows ? m_Q : arma::mat();
    r.factors.tt = m_tt;
    // The training scores are not among the members, so T has no rows; its column count still
    // tells the number of components.
    r.factors.T.set_size(0, A);
    r.eigenvalues = m_eigenvalues;
    r.suggestedComponents = m_suggested;
    return r;
}

// The result is rebuilt from the members on each call, so nothing cached can go stale after
// setModel or a load.
int NodeModel::predict(const arma::mat& Xnew, const arma::mat& Ynew, LatentPrediction& out) const
{
    return Models::predictLatentModel(latentModel(), Xnew, Ynew, out);
}

int NodeModel::predict(const NodeMatrix& samples, LatentPrediction& out) const
{
    if (samples.isMatEmpty()) {
        out = LatentPrediction();
        out.message = QCoreApplication::translate("KVB::Interfaces::NodeModel", "There are no samples to predict.");
        // The assignment sets the status in out and returns the same code, so the two cannot
        // differ.
        return out.status = ResultError;
    }
    arma::mat Ynew;
    if (!m_yNames.isEmpty()) {
        const arma::mat& allY = *samples.getY();
        const QVector<QString>& titles = samples.getY_Title();
        arma::mat Y(allY.n_rows, arma::uword(m_yNames.size()));
        bool all = true;
        for (int j = 0; j < m_yNames.size() && all; ++j) {
            // Responses are matched by title, not by position: a model of "A", "B" applied to a
            // matrix titled "B", "C", "A" takes columns 2 and 0, in the model's order. Of two
            // equal titles the first is used. The test against n_cols guards against a title list
            // longer than the matrix.
            const int c = titles.indexOf(m_yNames.at(j));
            all = c >= 0 && arma::uword(c) < allY.n_cols;
            if (all)
                Y.col(arma::uword(j)) = allY.col(arma::uword(c));
        }
        // One missing title drops the reference values altogether; the prediction still runs, with
        // an empty Ynew.
        if (all)
            Ynew = Y;
    }
    return predict(*samples.getMat(), Ynew, out);
}

// ---------------------------------------------------------------- persistence

void NodeModel::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("LatentModel"));
    e.setAttribute(QStringLiteral("kind"), int(m_kind));
    e.setAttribute(QStringLiteral("suggested"), m_suggested);
    e.setAttribute(QStringLiteral("centred"), NodeContentIO::boolText(m_centred));
    e.setAttribute(QStringLiteral("nCalibration"), QString::number(m_nCalibration));
    XMLIO::saveStringList(doc, e, QStringLiteral("YNames"), m_yNames, false);
    XMLIO::saveMatrix(doc, e, QStringLiteral("XCenter"), arma::mat(m_xCenter));
    XMLIO::saveMatrix(doc, e, QStringLiteral("XSpread"), arma::mat(m_xSpread));
    XMLIO::saveMatrix(doc, e, QStringLiteral("XFactor"), arma::mat(m_xFactor));
    XMLIO::saveMatrix(doc, e, QStringLiteral("YCenter"), arma::mat(m_yCenter));
    XMLIO::saveMatrix(doc, e, QStringLiteral("YSpread"), arma::mat(m_ySpread));
    XMLIO::saveMatrix(doc, e, QStringLiteral("YFactor"), arma::mat(m_yFactor));
    XMLIO::saveMatrix(doc, e, QStringLiteral("R"), m_R);
    XMLIO::saveMatrix(doc, e, QStringLiteral("P"), m_P);
    XMLIO::saveMatrix(doc, e, QStringLiteral("Q"), m_Q);
    XMLIO::saveMatrix(doc, e, QStringLiteral("TT"), arma::mat(m_tt));
    XMLIO::saveMatrix(doc, e, QStringLiteral("Eigenvalues"), arma::mat(m_eigenvalues));
    content.appendChild(e);
    // The reader starts with the same NodeModelX call, so the two must be changed together.
    NodeModelX::Save2XML_Content(doc, content);
}

namespace {

[[noreturn]] void bad(const QString& what)
{
    throw FileFormatError(NodeModel::tr("Model: %1.").arg(what));
}

arma::mat readFinite(const QDomElement& e, const QString& tag)
{
    // A missing element is told apart from an empty matrix: an empty Q is valid for a model
    // without responses, a file without the Q element is not.
    if (e.firstChildElement(tag).isNull())
        bad(NodeModel::tr("%1 is missing").arg(tag));
    arma::mat m = XMLIO::readMatrix(e, tag);
    if (!m.is_finite())
        bad(NodeModel::tr("%1 is not finite").arg(tag));
    return m;
}

// A 1 x len row (an empty one is read back as 1 x 0 or 0 x 0).
arma::rowvec readRow(const QDomElement& e, const QString& tag, arma::uword len)
{
    const arma::mat m = readFinite(e, tag);
    // The element count alone would let a 5 x 1 column pass for a row of 5, which the conversion
    // to a row vector below cannot take.
    if (m.n_elem != len || (len > 0 && m.n_rows != 1))
        bad(NodeModel::tr("%1 has the wrong size").arg(tag));
    return len ? arma::rowvec(m) : arma::rowvec();
}

arma::vec readColumn(const QDomElement& e, const QString& tag, arma::uword len)
{
    const arma::mat m = readFinite(e, tag);
    if (m.n_elem != len || (len > 0 && m.n_cols != 1))
        bad(NodeModel::tr("%1 has the wrong size").arg(tag));
    return len ? arma::vec(m) : arma::vec();
}

} // namespace

void NodeModel::ReadFromXML_Content(QDomElement& content)
{
    NodeModelX::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("LatentModel"));
    if (e.isNull())
        return;
    const int kind = NodeContentIO::readInt(e, QStringLiteral("kind"), int(m_kind), int(LatentModelKind::PCA),
                                            int(LatentModelKind::PLS));
    const bool centred = NodeContentIO::readBool(e, QStringLiteral("centred"), false);
    const int nCal = NodeContentIO::readInt(e, QStringLiteral("nCalibration"), 0, 0, ModelParameterLimits::kMaxCount);
    const QStringList yNames = XMLIO::readStringList(e, QStringLiteral("YNames"), false);

    const arma::mat R = readFinite(e, QStringLiteral("R"));
    const arma::mat P = readFinite(e, QStringLiteral("P"));
    arma::mat Q = readFinite(e, QStringLiteral("Q"));
    if (Q.is_empty())
        Q.set_size(0, R.n_cols);   // no responses (PCA)
    // R sets the sizes for the rest: with R of 100 x 3 and two response names, P must be 100 x 3,
    // Q 2 x 3, TT 3 long and XCenter 100 long.
    const arma::uword p = R.n_rows, A = R.n_cols, m = Q.n_rows;
    if (P.n_rows != p || P.n_cols != A || Q.n_cols != A)
        bad(NodeModel::tr("the factor matrices do not agree"));
    // With components present, PCA and "no responses" must go together: a PCA with a response is
    // refused, and so is a PCR or PLS without one.
    if (int(m) != yNames.size() || (A > 0 && (kind == int(LatentModelKind::PCA)) != (m == 0)))
        bad(NodeModel::tr("the responses do not agree"));
    if (A > 0 && (p == 0 || nCal <= 0))
        bad(NodeModel::tr("a model without samples or variables"));
    const arma::vec tt = readColumn(e, QStringLiteral("TT"), A);
    const arma::vec eig = readColumn(e, QStringLiteral("Eigenvalues"), A);
    const arma::rowvec xc = readRow(e, QStringLiteral("XCenter"), p);
    const arma::rowvec xs = readRow(e, QStringLiteral("XSpread"), p);
    const arma::rowvec xf = readRow(e, QStringLiteral("XFactor"), p);
    const arma::rowvec yc = readRow(e, QStringLiteral("YCenter"), m);
    const arma::rowvec ys = readRow(e, QStringLiteral("YSpread"), m);
    const arma::rowvec yf = readRow(e, QStringLiteral("YFactor"), m);
    // A > 0 comes first because Armadillo's min() fails on an empty vector.
    if (A > 0 && (tt.min() <= 0.0 || eig.min() <= 0.0))
        bad(NodeModel::tr("component variances must be positive"));
    const int suggested = NodeContentIO::readInt(e, QStringLiteral("suggested"), -1, -1, int(A));
    // 0 lies inside the range -1..A but is neither "none" (-1) nor a 1-based count; with A = 4 the
    // values left are -1 and 1 to 4.
    if (suggested == 0)
        bad(NodeModel::tr("suggested component count 0"));

    // Assigning starts after the last check, so a refused file leaves these members as they were,
    // though the base class has by then read its part.
    m_kind = LatentModelKind(kind);
    m_suggested = suggested;
    m_centred = centred;
    m_nCalibration = arma::uword(nCal);
    m_yNames = yNames;
    m_xCenter = xc;
    m_xSpread = xs;
    m_xFactor = xf;
    m_yCenter = yc;
    m_ySpread = ys;
    m_yFactor = yf;
    m_R = R;
    m_P = P;
    m_Q = Q;
    m_tt = tt;
    m_eigenvalues = eig;
}

} // namespace Interfaces
} // namespace KVB
