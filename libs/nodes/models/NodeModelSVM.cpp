/*
 * Keeps a support vector classification or regression model and predicts with it. setSvmModel
 * keeps the training data and parameters as matrices, holds the trained result in m_trained, and
 * builds the tables and plots, with m_classification choosing the kind. Reading a file drops
 * m_trained, so the next predictY gets the inputs back through svmParameters, trains again and
 * holds the new result. m_lock guards the m_trained pointer, which is shared by these methods.
 */
#include "nodes/models/NodeModelSVM.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

#include "algorithms/svm/SvmChecks.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/results/ModelResultPlots.h"
#include "nodes/models/results/NodeSVCPredictedReference.h"
#include "nodes/models/results/NodeSVRPredictedReference.h"

namespace KVB {
namespace Interfaces {

namespace {

// Looks for the folder by type, and also by tag when one is given, and adds it only when it is not
// there, so that tables set at different places end up in one folder.
NodeBase* svmFolder(NodeBase* model, int type, const QString& tag = QString())
{
    NodeBase* f = tag.isEmpty() ? model->GetSubNode(type, false) : model->GetSubNodeByTag(type, tag, false);
    return f ? f : ModelResultNodes::addFolder(model, type, tag);
}

// A stored code: a whole number from lo to hi, taken as an int only then.
bool storedCode(double v, int lo, int hi, int& code)
{
    // The range test is written as a negation so that NaN, for which each comparison is false, is
    // refused too. It comes before the conversion because converting a double outside the range of
    // int is undefined. With limits 0 and 4, 3.0 gives 3, while 2.5 and 5.0 are refused.
    if (!(v >= lo && v <= hi) || v != std::floor(v))
        return false;
    code = int(v);
    return true;
}

} // namespace

void NodeModelSVM::setSvmModel(const SVM::SvmResult& r, const arma::mat& X, const arma::vec& y,
                               const SVM::SvmParameters& p, const NodeMatrix& train, const QString& yTitle,
                               const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    m_yNames = QStringList{yTitle};
    const svm_parameter& s = p.svm;
    // The training data are kept in full because predictY has to train from them again after the
    // model was read from a file.
    keep(QStringLiteral("TrainingX"), X);
    keep(QStringLiteral("TrainingY"), arma::mat(y));
    // svmParameters reads these twelve values back by position: 0 type, 1 kernel, 2 degree, 3
    // gamma, 4 coef0, 5 C, 6 nu, 7 p, 8 eps, 9 cache size, 10 shrinking, 11 probability. A change
    // of order or number must be made in both places and makes saved models unreadable or wrongly
    // read.
    keep(QStringLiteral("Svm"), arma::mat{double(s.svm_type), double(s.kernel_type), double(s.degree), s.gamma, s.coef0,
                                          s.C, s.nu, s.p, s.eps, s.cache_size, double(s.shrinking),
                                          double(s.probability)});
    keep(QStringLiteral("Preprocessing"), arma::mat{double(p.center), double(p.scale)});
    keep(QStringLiteral("XWeights"), arma::mat(p.xWeights));
    // Shown on the model: the trainings libsvm stopped short of its
    // optimum (in English, as the program writes into a project; the
    // information pane shows it in the interface's language).
    QStringList limited;
    if (r.wholeSetAtLimit)
        limited << QStringLiteral("Model of all calibration samples");
    for (const int s : r.segmentsAtLimit)
        limited << QStringLiteral("Cross-validation segment %1").arg(s);
    // With segments 2 and 5 at the limit the text ends in "Cross-validation segment 2,
    // Cross-validation segment 5". With none, the empty text replaces an earlier description.
    SetDescription(limited.isEmpty() ? QString()
                                     : QStringLiteral("Stopped at the iteration limit: %1")
                                           .arg(limited.join(QStringLiteral(", "))));
    {
        // The pointer is replaced under the lock. A prediction already running holds its own
        // shared pointer and finishes with the earlier model.
        QMutexLocker hold(&m_lock);
        m_trained = std::make_shared<SVM::SvmResult>(r);
    }

    const int n = int(X.n_rows);
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    const QStringList one{yTitle};
    NodeBase* overview = svmFolder(this, NodeType::FolderOverview, QStringLiteral("Overview"));
    // The indices count from 0 and the table shows sample numbers from 1: indices 0 and 4 appear
    // as 1 and 5. The conversion to double comes first because the table takes an arma::mat.
    ModelResultNodes::addMatrix(overview, QStringLiteral("Support Vectors"),
                                arma::conv_to<arma::mat>::from(r.supportVectorIndices) + 1.0, {},
                                {QStringLiteral("Sample")});
    NodeBase* val = svmFolder(this, NodeType::FolderValidation);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Calibration"), arma::mat(r.yFit), samples, one);
    // The error is the measured value minus the predicted one: y = 5.0 with a fit of 5.4 gives
    // -0.4.
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Error Calibration"), arma::mat(y - r.yFit), samples, one);
    // An empty yCV means there are no cross-validated predictions. Both tables are then left out,
    // as the subtraction needs vectors of equal length.
    if (!r.yCV.is_empty()) {
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Validation"), arma::mat(r.yCV), samples, one);
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Error Validation"), arma::mat(y - r.yCV), samples,
                                    one);
    }
    if (m_classification) {
        ModelResultNodes::addMatrix(overview, QStringLiteral("Accuracy"), arma::mat{r.accuracy, r.accuracyCV}, {},
                                    {QStringLiteral("Calibration"), QStringLiteral("Validation")});
        const QStringList model{QStringLiteral("Model")};
        // The class tables of the calibration go to the results folder, those of the
        // cross-validation to the validation folder with " Validation" passed along for their
        // names.
        addClassSummary(svmFolder(this, NodeType::FolderResults), QString(), r.calibration, samples, model, r.classes);
        addClassSummary(val, QStringLiteral(" Validation"), r.validation, samples, model, r.classes);
        ModelResultPlots::buildPredicted(this, new NodeSVCPredictedReference(), m_yNames, y);
    } else {
        ModelResultNodes::addMatrix(overview, QStringLiteral("Prediction Diagnostics"), r.diagnostics,
                                    {QStringLiteral("Model")}, ModelResultNodes::diagnosticNames());
        ModelResultPlots::buildPredicted(this, new NodeSVRPredictedReference(), m_yNames, y);
    }
}

// Rebuilds the inputs of the fit from the kept matrices and returns false when they do not form a
// usable record. The text in why is set only when the final parameter check fails; for a missing
// matrix or a bad code it stays as it was. After false, the output arguments may be partly filled
// and must not be used.
bool NodeModelSVM::svmParameters(SVM::SvmParameters& p, arma::mat& X, arma::vec& y, QString* why) const
{
    X = kept(QStringLiteral("TrainingX"));
    const arma::mat ym = kept(QStringLiteral("TrainingY"));
    const arma::mat s = kept(QStringLiteral("Svm"));
    const arma::mat pre = kept(QStringLiteral("Preprocessing"));
    const arma::mat w = kept(QStringLiteral("XWeights"));
    // The element counts are settled here, before values are read by index below. XWeights may be
    // empty, meaning no weights; otherwise it needs one value per column of X.
    if (X.is_empty() || !X.is_finite() || ym.n_elem != X.n_rows || !ym.is_finite() || s.n_elem != 12
        || !s.is_finite() || pre.n_elem != 2 || !pre.is_finite() || (!w.is_empty() && w.n_elem != X.n_cols))
        return false;
    // The codes as libsvm and the centring and scaling take them (the
    // degree only a polynomial kernel reads; never negative).
    int type = 0, kernel = 0, degree = 0, shrinking = 0, probability = 0, center = 0, scale = 0;
    // In libsvm, types 0 and 1 are the classifiers C-SVC and nu-SVC, and 3 and 4 the regressions
    // epsilon-SVR and nu-SVR. Type 2, one-class, passes the range test but is refused for both
    // kinds of node, as is a regression record in a classification node.
    if (!storedCode(s[0], 0, 4, type) || (m_classification ? (type != 0 && type != 1) : (type != 3 && type != 4))
        || !storedCode(s[1], LINEAR, SIGMOID, kernel) || !storedCode(s[2], 0, std::numeric_limits<int>::max(), degree)
        || !storedCode(s[10], 0, 1, shrinking) || !storedCode(s[11], 0, 1, probability)
        || !storedCode(pre[0], ModelParameterLimits::kMinCenter, ModelParameterLimits::kMaxCenter, center)
        || !storedCode(pre[1], ModelParameterLimits::kMinScale, ModelParameterLimits::kMaxScale, scale))
        return false;
    // Starting from the defaults gives a value to the fields of svm_parameter that the twelve
    // stored numbers do not cover.
    p.svm = SVM::defaultParameter();
    p.svm.svm_type = type;
    p.svm.kernel_type = kernel;
    p.svm.degree = degree;
    p.svm.gamma = s[3];
    p.svm.coef0 = s[4];
    p.svm.C = s[5];
    p.svm.nu = s[6];
    p.svm.p = s[7];
    p.svm.eps = s[8];
    p.svm.cache_size = s[9];
    p.svm.shrinking = shrinking;
    p.svm.probability = probability;
    p.center = CDataPretreat::CenterMethod(center);
    p.scale = CDataPretreat::ScaleMethod(scale);
    p.xWeights = w.is_empty() ? arma::rowvec() : arma::rowvec(arma::vectorise(w).t());
    y = arma::vectorise(ym);
    // The parameters as the fit takes them (gamma >= 0, C > 0, epsilon >=
    // 0, nu in (0, 1], ...): a record out of range is found when the file
    // is read, not at the first prediction.
    QString message;
    if (SVM::checkRecord(p.svm, m_classification, message) != ResultOk) {
        if (why)
            *why = tr("its stored parameters (\"Svm\") are out of range: %1").arg(message);
        return false;
    }
    return true;
}

QString NodeModelSVM::stateError() const
{
    SVM::SvmParameters p;
    arma::mat X;
    arma::vec y;
    QString why;
    if (svmParameters(p, X, y, &why))
        return QString();
    // An empty text here means that the record was incomplete or held a bad code, so the general
    // message is used.
    return why.isEmpty() ? tr("the support vector model is incomplete") : why;
}

void NodeModelSVM::ReadFromXML_Content(QDomElement& content)
{
    NodeModelKept::ReadFromXML_Content(content);
    QMutexLocker hold(&m_lock);
    // A result trained before the read belongs to the replaced data. Without this reset predictY
    // would go on using it and never look at the matrices just read.
    m_trained.reset();
}

int NodeModelSVM::predictY(const arma::mat& Xnew, arma::vec& yPredicted, QString& message) const
{
    // The pointer is copied under the lock and used after it is released. The copy keeps the
    // result alive even if another thread resets or replaces m_trained meanwhile.
    std::shared_ptr<SVM::SvmResult> trained;
    {
        QMutexLocker hold(&m_lock);
        trained = m_trained;
    }
    // The fit runs without the lock, so a long training does not block others that need m_trained.
    // Two first calls at the same time each train; each predicts with its own result, and the one
    // stored last stays.
    if (!trained) {
        SVM::SvmParameters p;
        arma::mat X;
        arma::vec y;
        if (!svmParameters(p, X, y)) {
            message = QCoreApplication::translate("KVB::Interfaces::NodeModelSVM",
                                                  "The model holds no support vector machine.");
            return ResultError;
        }
        auto r = std::make_shared<SVM::SvmResult>();
        const Result code = m_classification ? SVM::fitSvc(X, y, p, *r) : SVM::fitSvr(X, y, p, *r);
        // A failed fit is not stored: the caller gets its code and message, and the next
        // prediction tries to train again.
        if (code != ResultOk) {
            message = r->message;
            return code;
        }
        QMutexLocker hold(&m_lock);
        m_trained = r;
        trained = r;
    }
    return SVM::predictSvm(*trained, Xnew, yPredicted, message);
}

} // namespace Interfaces
} // namespace KVB
