/*
 * Applies a model carried over to another instrument around its inner model: mapSpectra changes
 * the spectra before the model runs, correctPredictions changes its results afterwards. Each
 * passes its input through unchanged when the node holds the other method or none, so a caller can
 * run both in sequence. The two setters fill one method's numbers and empty the other's. When a
 * file is read, ReadFromXML_Content restores and checks the numbers, and ReadFromXML_Children then
 * checks them against the inner model, so the content has to be read first.
 */
#include "nodes/models/NodeModelTransfer.h"

#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {

NodeModelTransfer::NodeModelTransfer(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr)
{
    // Attached here rather than through the base constructor: by now virtual calls such as
    // GetNodeType reach this class, which they cannot do while NodeBase is being constructed.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeModelX* NodeModelTransfer::innerModel() const
{
    // The order of the children decides: a second model below this node is ignored.
    for (NodeBase* c : GetChildren())
        if (auto* m = qobject_cast<NodeModelX*>(c))
            return m;
    return nullptr;
}

// The slave's variables are left as they are; setSlaveVariables sets them separately.
void NodeModelTransfer::setSpectralMap(int code, const arma::mat& F, const arma::rowvec& b)
{
    m_code = code;
    m_method = Method::Spectral;
    m_F = F;
    m_b = b;
    m_slope.reset();
    m_offset.reset();
}

// Slopes must not be zero and offsets must be as many as slopes, since correctPredictions divides
// by the one and indexes the other without a further check.
void NodeModelTransfer::setSlopeBias(int code, const arma::rowvec& slope, const arma::rowvec& offset)
{
    m_code = code;
    m_method = Method::SlopeBias;
    m_slope = slope;
    m_offset = offset;
    m_F.reset();
    m_b.reset();
}

bool NodeModelTransfer::mapSpectra(const arma::mat& slave, arma::mat& out) const
{
    if (m_method != Method::Spectral) {
        out = slave;
        return true;
    }
    // On a mismatch out is left untouched, so the caller must look at the result before using it.
    if (slave.n_cols != m_F.n_rows)
        return false;
    // With 3 variables F is 3 x 3 and b is 1 x 3: 5 slave spectra (5 x 3) give 5 x 3 mapped ones,
    // b being added to each row.
    out = slave * m_F;
    out.each_row() += m_b;
    return true;
}

arma::mat NodeModelTransfer::correctPredictions(const arma::mat& predicted, int responses) const
{
    if (m_method != Method::SlopeBias || responses <= 0 || m_slope.n_elem != arma::uword(responses))
        return predicted;
    arma::mat out = predicted;
    for (arma::uword c = 0; c < out.n_cols; ++c) {
        // The columns repeat the responses block by block: with 2 responses, column 5 is response
        // 1 of block 2. With slope 2 and offset 1, a prediction of 7 becomes (7 - 1) / 2 = 3.
        const arma::uword j = c % arma::uword(responses);
        out.col(c) = (out.col(c) - m_offset(j)) / m_slope(j);
    }
    return out;
}

void NodeModelTransfer::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("Transfer"));
    e.setAttribute(QStringLiteral("code"), m_code);
    e.setAttribute(QStringLiteral("method"), int(m_method));
    XMLIO::saveMatrix(doc, e, QStringLiteral("F"), m_F);
    XMLIO::saveMatrix(doc, e, QStringLiteral("B"), arma::mat(m_b));
    XMLIO::saveMatrix(doc, e, QStringLiteral("Slope"), arma::mat(m_slope));
    XMLIO::saveMatrix(doc, e, QStringLiteral("Offset"), arma::mat(m_offset));
    if (m_slaveVariables.known()) {
        // Written by a version that keeps the slave set's variables: a file
        // that says so and lacks them is damaged.
        e.setAttribute(QStringLiteral("recordsSlave"), 1);
        e.setAttribute(QStringLiteral("slaveCount"), m_slaveVariables.count);
        // Records whether there was an axis, so that the reader can tell a set without one from a
        // file that lost it.
        e.setAttribute(QStringLiteral("slaveAxis"), m_slaveVariables.hasAxis() ? 1 : 0);
        if (m_slaveVariables.guids.size() == m_slaveVariables.count)
            XMLIO::saveStringList(doc, e, QStringLiteral("SlaveGUIDs"), m_slaveVariables.guids, true);
        if (m_slaveVariables.hasAxis())
            XMLIO::saveMatrix(doc, e, QStringLiteral("SlaveAxis"), arma::mat(m_slaveVariables.axis));
    }
    content.appendChild(e);
}

void NodeModelTransfer::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("Transfer"));
    if (e.isNull())
        return;
    const int code = NodeContentIO::readInt(e, QStringLiteral("code"), 0, 0, 0x7fffffff);
    // The bounds are the first and last values of Method; a new method needs a higher one here.
    const int method = NodeContentIO::readInt(e, QStringLiteral("method"), 0, 0, 2);
    const arma::mat F = XMLIO::readMatrix(e, QStringLiteral("F"));
    const arma::mat b = XMLIO::readMatrix(e, QStringLiteral("B"));
    const arma::mat slope = XMLIO::readMatrix(e, QStringLiteral("Slope"));
    const arma::mat offset = XMLIO::readMatrix(e, QStringLiteral("Offset"));
    // Throws, so a failed check ends the read. Apart from m_recordsSlave, the members are assigned
    // after the last check and keep their former values on a refusal.
    auto bad = [](const QString& what) {
        throw FileFormatError(tr("Model transfer: %1.").arg(what));
    };
    if (!F.is_finite() || !b.is_finite() || !slope.is_finite() || !offset.is_finite())
        bad(tr("values are not finite"));
    // mapSpectra relies on these sizes: a square F keeps the number of variables the inner model
    // expects, and b needs one value per column.
    if (Method(method) == Method::Spectral && (F.n_rows != F.n_cols || b.n_elem != F.n_cols || F.is_empty()))
        bad(tr("the spectral map has the wrong size"));
    if (Method(method) == Method::SlopeBias
        && (slope.n_elem != offset.n_elem || slope.is_empty() || arma::any(arma::vectorise(slope) == 0.0)))
        bad(tr("the slope/bias correction has the wrong size"));
    Variables slave;
    slave.count = NodeContentIO::readInt(e, QStringLiteral("slaveCount"), 0, 0, 10000000);
    // A count of 0 means the slave's variables are unknown; GUIDs and axis are then not looked at.
    if (slave.count > 0) {
        slave.guids = XMLIO::readStringList(e, QStringLiteral("SlaveGUIDs"), true);
        const arma::mat axis = XMLIO::readMatrix(e, QStringLiteral("SlaveAxis"));
        // Either list may be absent, but one that is present needs an entry for each variable.
        if ((!slave.guids.isEmpty() && slave.guids.size() != slave.count)
            || (!axis.is_empty() && (axis.n_rows != 1 || axis.n_cols != arma::uword(slave.count) || !axis.is_finite())))
            bad(tr("the slave's variables do not match their count"));
        if (!axis.is_empty())
            slave.axis = axis;
    }
    m_recordsSlave = e.attribute(QStringLiteral("recordsSlave")) == QLatin1String("1");
    if (m_recordsSlave
        && (slave.count == 0 || slave.guids.isEmpty()
            || (e.attribute(QStringLiteral("slaveAxis")) == QLatin1String("1") && !slave.hasAxis())))
        bad(tr("incomplete: the variables of the slave set it learned on are missing"));
    m_slaveVariables = slave;
    m_code = code;
    m_method = Method(method);
    m_F = F;
    // Flattened first, so that values stored as a row or as a column both end up as a row vector.
    m_b = b.is_empty() ? arma::rowvec() : arma::rowvec(arma::vectorise(b).t());
    m_slope = slope.is_empty() ? arma::rowvec() : arma::rowvec(arma::vectorise(slope).t());
    m_offset = offset.is_empty() ? arma::rowvec() : arma::rowvec(arma::vectorise(offset).t());
}

// Only the model that innerModel returns is essential; any other child, even a further model,
// gives an empty name.
QString NodeModelTransfer::essentialPartName(const NodeBase* node) const
{
    return node && node->GetParent() == this && qobject_cast<const NodeModelX*>(node) && innerModel() == node
               ? tr("its model")
               : QString();
}

void NodeModelTransfer::ReadFromXML_Children(QDomElement& elem)
{
    NodeBase::ReadFromXML_Children(elem);
    // A transfer node never made (no method) holds no model either.
    if (XMLIO::isReadingFile() && m_method != Method::None && !innerModel())
        throw FileFormatError(tr("incomplete: it holds no model to transfer"));
    // A transfer of a model that records how its data were made was made
    // by a version that keeps the slave set's variables too: without them
    // new slave spectra could not be checked.
    if (XMLIO::isReadingFile() && m_method != Method::None && innerModel()
        && innerModel()->recordsMaking() && (!m_slaveVariables.known() || m_slaveVariables.guids.isEmpty()))
        throw FileFormatError(tr("incomplete: the variables of the slave set it learned on are missing"));
}

} // namespace Interfaces
} // namespace KVB
