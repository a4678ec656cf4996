#include "nodes/models/NodeCommandModel.h"

#include <new>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/io/FileFormatError.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModel.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

NodeCommandModel::NodeCommandModel(const QString& name, NodeBase* parent)
    : NodeCommand(name.isEmpty() ? tr("Modeling") : name, parent)
{
}

NodeCommandModel::~NodeCommandModel()
{
    delete m_pending;
}

bool NodeCommandModel::validCodes(int algorithm, int maxAlgorithm, int cvType, int yOrder, int fold, int maxPC,
                                  int start, int center, int scale)
{
    using L = ModelParameterLimits;
    return algorithm >= 0 && algorithm <= maxAlgorithm && cvType >= L::kMinCVType && cvType <= L::kMaxCVType
           && yOrder >= L::kMinYOrder && yOrder <= L::kMaxYOrder && fold >= 0 && fold <= L::kMaxCount && maxPC >= 1
           && maxPC <= L::kMaxCount && start >= 0 && start <= L::kMaxCount && center >= L::kMinCenter
           && center <= L::kMaxCenter && scale >= L::kMinScale && scale <= L::kMaxScale;
}

bool NodeCommandModel::hasValidParameters() const
{
    return validCodes(m_algorithm, maxAlgorithm(), m_cvType, m_cvYOrder, m_fold, m_maxPC, m_startIndex,
                      m_centerMethod, m_scaleMethod)
           && m_xWeights.is_finite() && m_yWeights.is_finite()
           && (m_xWeights.is_empty() || m_xWeights.min() >= 0.0)
           && (m_yWeights.is_empty() || m_yWeights.min() > 0.0);
}

bool NodeCommandModel::storeParameters(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start,
                                       const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                       const arma::rowvec& yWeights, int center, int scale)
{
    m_algorithm = algorithm;
    m_cvType = cvType;
    m_cvYOrder = yOrder;
    m_fold = fold;
    m_maxPC = maxPC;
    m_startIndex = start;
    m_cvIndex = cvIndex;
    m_xWeights = xWeights;
    m_yWeights = yWeights;
    m_centerMethod = center;
    m_scaleMethod = scale;
    return hasValidParameters();
}

void NodeCommandModel::applyRecord(const CommandModelRecord* record)
{
    if (!record)
        return;
    m_algorithm = record->getAlgorithm();
    m_cvType = record->getCVType();
    m_cvYOrder = record->getCVYOrder();
    m_fold = record->getFold();
    m_maxPC = record->getMaxPC();
    m_startIndex = record->getStartIndex();
    m_centerMethod = record->getCenterMethod();
    m_scaleMethod = record->getScaleMethod();
}

NodeModel* NodeCommandModel::takeModel()
{
    NodeModel* model = m_pending;
    m_pending = nullptr;
    return model;
}

int NodeCommandModel::fail(int code, const QString& message)
{
    sendMsg(QStringLiteral("%1: %2").arg(GetName(), message), 1);
    return code;
}

int NodeCommandModel::Apply2Matrix(NodeMatrix* x, QStringList yNames, bool /*flag*/,
                                   const KVB_OrvaneDLL_Control_Data& control)
{
    delete m_pending;
    m_pending = nullptr;
    try {
        const int code = run(x, yNames, control);
        if (code == 0 && m_pending && m_pending->thread() != thread()) {
            // Built on a worker thread: hand the nodes to the thread of the
            // command (the project's), where the tree and its views live.
            m_pending->moveToThread(thread());
            for (NodeBase* node : m_pending->GetChildrenAll())
                node->moveToThread(thread());
        }
        return code;
    } catch (const std::bad_alloc&) {
        delete m_pending;
        m_pending = nullptr;
        return fail(ResultOutOfMemory, QStringLiteral("Not enough memory for the model."));
    } catch (const std::exception& e) {
        delete m_pending;
        m_pending = nullptr;
        return fail(ResultError, QStringLiteral("The model failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        delete m_pending;
        m_pending = nullptr;
        return fail(ResultError, QStringLiteral("The model failed."));
    }
}

int NodeCommandModel::Apply2Matrix(NodeBase*& out, NodeMatrix* x, const QStringList& yNames, bool flag,
                                   const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    const int code = Apply2Matrix(x, yNames, flag, control);
    if (code == 0)
        out = takeModel();
    return code;
}

int NodeCommandModel::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (GetNodeType() == NodeType::CommandModel)
        return fail(ResultError, QStringLiteral("This entry is a group of methods, not a method."));
    if (!hasValidParameters())
        return fail(ResultError, QStringLiteral("The parameters are out of range."));
    if (!x || x->isMatEmpty())
        return fail(ResultError, QStringLiteral("There are no data to model."));
    const arma::mat& X = *x->getMat();
    const arma::uword n = X.n_rows;

    arma::mat Y;
    QStringList yTitles;
    QString error;
    const LatentModelKind kind = modelKind();
    if (kind != LatentModelKind::PCA && !selectY(*x, yNames, Y, yTitles, error))
        return fail(ResultError, error);

    LatentModelParameters params;
    params.kind = kind;
    params.algorithm = m_algorithm;
    params.maxComponents = m_maxPC;
    params.center = CDataPretreat::CenterMethod(m_centerMethod);
    params.scale = CDataPretreat::ScaleMethod(m_scaleMethod);
    params.xWeights = m_xWeights;
    params.yWeights = m_yWeights;
    if (!segments(n, Y.is_empty() ? arma::vec() : arma::vec(Y.col(0)), params.cvIndex, error))
        return fail(ResultError, error);
    params.computeXResiduals = gCalculate_x_residual;
    params.t2LimitF = gHotellingT2_limit_F;
    params.threads = KVB::allowedThreadCount();
    params.control = &control;

    LatentModelResult result;
    const Result status = Models::fitLatentModel(X, Y, params, result);
    if (status != ResultOk)
        return fail(status, result.message.isEmpty() ? QStringLiteral("The model could not be fitted.")
                                                     : result.message);

    NodeModel* model = createModelNode();
    if (!model)
        return fail(ResultError, QStringLiteral("This command builds no model."));
    try {
        model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
        model->setModel(kind, result, *x, yTitles, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    } catch (...) {
        delete model;
        throw;
    }
    m_pending = model;
    return ResultOk;
}

bool NodeCommandModel::selectY(const NodeMatrix& x, const QStringList& yNames, arma::mat& Y, QStringList& titlesOut,
                               QString& error) const
{
    const arma::mat& allY = *x.getY();
    const QVector<QString>& titles = x.getY_Title();
    std::vector<arma::uword> cols;
    if (yNames.isEmpty()) {
        for (arma::uword j = 0; j < allY.n_cols; ++j)
            cols.push_back(j);
    } else {
        for (const QString& name : yNames) {
            const int j = titles.indexOf(name);
            if (j < 0 || arma::uword(j) >= allY.n_cols || allY.n_rows != x.getMat()->n_rows) {
                error = QStringLiteral("The data have no dependent variable y \"%1\".").arg(name);
                return false;
            }
            cols.push_back(arma::uword(j));
        }
    }
    if (cols.empty()) {
        error = QStringLiteral("The model needs a dependent variable y.");
        return false;
    }
    if (cols.size() > size_t(maxResponses())) {
        error = QStringLiteral("The model takes %1 dependent variable y, %2 were given.").arg(maxResponses()).arg(cols.size());
        return false;
    }
    Y.set_size(allY.n_rows, cols.size());
    titlesOut.clear();
    for (size_t k = 0; k < cols.size(); ++k) {
        Y.col(k) = allY.col(cols[k]);
        titlesOut.append(int(cols[k]) < titles.size() ? titles.at(int(cols[k])) : QString());
    }
    return true;
}

bool NodeCommandModel::segments(arma::uword n, const arma::vec& y, arma::Col<unsigned int>& index,
                                QString& error) const
{
    // The stored vector for a custom division of these samples, otherwise
    // the division the kind asks for; no segments means no cross-validation.
    index.reset();
    if (m_fold <= 0 && m_cvType != CV_LeaveOneOut)
        return true;
    if (m_cvType == CV_Custom && m_cvIndex.n_elem == n) {
        index = m_cvIndex;
    } else if (Gfun::makeCVindex(CV_Type(m_cvType), m_fold, m_startIndex, int(n), index) != ResultOk) {
        error = QStringLiteral("The cross-validation division does not fit the %1 samples.").arg(n);
        return false;
    }
    if (m_cvYOrder == CV_Y_Sorted && y.n_elem == n) {
        arma::Col<unsigned int> sorted;
        Gfun::applyYOrder(index, y, CV_Y_Sorted, sorted);
        index = sorted;
    }
    return true;
}

// ---------------------------------------------------------------- persistence

void NodeCommandModel::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("ModelParameters"));
    e.setAttribute(QStringLiteral("algorithm"), m_algorithm);
    e.setAttribute(QStringLiteral("cvType"), m_cvType);
    e.setAttribute(QStringLiteral("cvYOrder"), m_cvYOrder);
    e.setAttribute(QStringLiteral("fold"), m_fold);
    e.setAttribute(QStringLiteral("maxPC"), m_maxPC);
    e.setAttribute(QStringLiteral("start"), m_startIndex);
    e.setAttribute(QStringLiteral("center"), m_centerMethod);
    e.setAttribute(QStringLiteral("scale"), m_scaleMethod);
    QVector<int> index;
    index.reserve(int(m_cvIndex.n_elem));
    for (unsigned int v : m_cvIndex)
        index.append(int(v));
    XMLIO::appendTextElement(doc, e, QStringLiteral("CVIndex"), XMLIO::joinInts(index));
    XMLIO::saveMatrix(doc, e, QStringLiteral("XWeights"), arma::mat(m_xWeights));
    XMLIO::saveMatrix(doc, e, QStringLiteral("YWeights"), arma::mat(m_yWeights));
    content.appendChild(e);
}

namespace {

arma::rowvec readWeights(const QDomElement& e, const QString& tag, double minimum, bool strict)
{
    if (e.firstChildElement(tag).isNull())
        return arma::rowvec();
    const arma::mat m = XMLIO::readMatrix(e, tag);
    if (m.is_empty())
        return arma::rowvec();
    if (m.n_rows != 1 || m.n_cols > arma::uword(ModelParameterLimits::kMaxCount) || !m.is_finite()
        || (strict ? m.min() <= minimum : m.min() < minimum))
        throw FileFormatError(QStringLiteral("Model command: bad %1.").arg(tag));
    return arma::rowvec(m);
}

} // namespace

void NodeCommandModel::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("ModelParameters"));
    if (e.isNull())
        return;
    using L = ModelParameterLimits;
    const int algorithm = NodeContentIO::readInt(e, QStringLiteral("algorithm"), m_algorithm, 0, maxAlgorithm());
    const int cvType = NodeContentIO::readInt(e, QStringLiteral("cvType"), m_cvType, L::kMinCVType, L::kMaxCVType);
    const int yOrder = NodeContentIO::readInt(e, QStringLiteral("cvYOrder"), m_cvYOrder, L::kMinYOrder, L::kMaxYOrder);
    const int fold = NodeContentIO::readInt(e, QStringLiteral("fold"), m_fold, 0, L::kMaxCount);
    const int maxPC = NodeContentIO::readInt(e, QStringLiteral("maxPC"), m_maxPC, 1, L::kMaxCount);
    const int start = NodeContentIO::readInt(e, QStringLiteral("start"), m_startIndex, 0, L::kMaxCount);
    const int center = NodeContentIO::readInt(e, QStringLiteral("center"), m_centerMethod, L::kMinCenter, L::kMaxCenter);
    const int scale = NodeContentIO::readInt(e, QStringLiteral("scale"), m_scaleMethod, L::kMinScale, L::kMaxScale);

    const QString indexText = NodeContentIO::readText(e, QStringLiteral("CVIndex"));
    if (indexText.size() > 16 * L::kMaxCount)
        throw FileFormatError(QStringLiteral("Model command: segment vector too long."));
    const QVector<int> index = XMLIO::splitInts(indexText);
    arma::Col<unsigned int> cvIndex(arma::uword(index.size()));
    for (int i = 0; i < index.size(); ++i) {
        if (index[i] < 0 || index[i] >= L::kMaxCount)
            throw FileFormatError(QStringLiteral("Model command: bad segment number %1.").arg(index[i]));
        cvIndex[arma::uword(i)] = unsigned(index[i]);
    }
    const arma::rowvec xw = readWeights(e, QStringLiteral("XWeights"), 0.0, false);
    const arma::rowvec yw = readWeights(e, QStringLiteral("YWeights"), 0.0, true);
    storeParameters(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xw, yw, center, scale);
}

void NodeCommandModel::CopyContentFrom(const NodeBase* other)
{
    const auto* src = qobject_cast<const NodeCommandModel*>(other);
    if (!src) {
        NodeBase::CopyContentFrom(other);
        return;
    }
    storeParameters(src->m_algorithm, src->m_cvType, src->m_cvYOrder, src->m_fold, src->m_maxPC,
                    src->m_startIndex, src->m_cvIndex, src->m_xWeights, src->m_yWeights, src->m_centerMethod,
                    src->m_scaleMethod);
}

} // namespace Interfaces
} // namespace KVB
