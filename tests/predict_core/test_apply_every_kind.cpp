// Every model kind applied every way the program offers: the validation
// and prediction sets of a run that fits the model (as the set-up dialogs
// hand them on, and as Apply Batch and model modification do), the
// validation and prediction of a stored model (the five dialogs), the
// transfers with and without a validation set, and the update. Each gives
// its validation or prediction node, with values equal to an independent
// computation where the kind is new to it (MLR, PCA, KNN, K-means), or the
// refusal the program gives; the nodes keep their values through a
// project file.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "support/TestFixtures.h"
#include "../nodes/AllModelKinds.h"
#include "support/Tolerance.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using TestFixtures::rowsOf;

// Default run control, passed unchanged to each batch, new-sample and transfer run below. Being
// const with no initialiser, it compiles only while the type sets up its own defaults.
const KVB_OrvaneDLL_Control_Data kRun;

// Every 20th gasoline wavelength (21 variables), with two regression
// responses ("octane" and a second one) and a class column ("class": octane
// above its median or not).
NodeMatrix* narrowGasoline()
{
    // Owns the full data set until the function returns; X below is a reference into it, so it has
    // to outlive the resetData call that picks the columns.
    std::unique_ptr<NodeMatrix> all(TestFixtures::loadGasoline());
    if (!all)
        return nullptr;
    const arma::mat& X = *all->getMat();
    // The end of regspace is inclusive, hence n_cols - 1. With 401 columns the indices are 0, 20,
    // ..., 400, which makes 21.
    const arma::uvec cols = arma::regspace<arma::uvec>(0, 20, X.n_cols - 1);
    const arma::vec octane = all->getY()->col(0);
    // The ramp from 0 to 1 over the rows keeps this response from being a plain multiple of
    // octane, so a two-response model has something more to fit. An octane of 88 gives 44 in the
    // first row and 45 in the last.
    const arma::vec second = 0.5 * octane + arma::linspace(0.0, 1.0, octane.n_elem);
    // The comparison yields 0 or 1 and the shift makes the labels 1 and 2. A sample exactly at the
    // median falls in class 1.
    const arma::vec cls = arma::conv_to<arma::vec>::from(octane > arma::median(octane)) + 1.0;
    auto* m = new NodeMatrix(QStringLiteral("gasoline"));
    // The order of the joined columns matters: checkValues reads octane as Y column 0 and the
    // class as Y column 2, by index and not by title.
    if (!m->resetData(QStringLiteral("gasoline"), X.cols(cols), {}, {}, {}, {}, {},
                      arma::join_rows(octane, second, cls),
                      {QStringLiteral("octane"), QStringLiteral("second"), QStringLiteral("class")}, arma::mat(), {},
                      nullptr, false)) {
        delete m;
        return nullptr;
    }
    // Ownership passes to the caller, which must also expect null when the data could not be
    // loaded or set.
    return m;
}

// Standard normal variate of each row (n - 1), as the batch's SNV treats the data.
arma::mat snv(const arma::mat& X)
{
    // Each row is handled on its own, so no calibration statistics are needed: (1, 2, 3) has mean
    // 2 and deviation 1 and becomes (-1, 0, 1).
    arma::mat out = X;
    for (arma::uword i = 0; i < X.n_rows; ++i)
        out.row(i) = (X.row(i) - arma::mean(X.row(i))) / arma::stddev(X.row(i));
    return out;
}

// Finds a result matrix by its tag inside one folder of a node. Folder 0x100 is itself looked up
// by the tag "Overview", other folders by their number alone. Gives null when the folder or the
// tag is missing, or when the node found is not a matrix, so callers either test the pointer or go
// through result().
NodeMatrix* tagged(const NodeBase* node, int folder, const QString& tag)
{
    const NodeBase* f = folder == 0x100 ? node->GetSubNodeByTag(0x100, QStringLiteral("Overview"), false)
                                        : const_cast<NodeBase*>(node)->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(0x207, tag, false)) : nullptr;
}

// Copies a matrix out of folder 0x105. A missing one comes back empty, which near() rejects, so an
// absent result counts as a mismatch and not as a match.
arma::mat result(const NodeBase* node, const QString& tag)
{
    const NodeMatrix* m = tagged(node, 0x105, tag);
    return m ? *m->getMat() : arma::mat();
}

// Compares the largest absolute difference with the tolerance, scaled by the largest magnitude in
// b but by no less than 1. With 1e-8 and values up to 90 a difference of 9e-7 passes; with values
// below 1 the limit stays 1e-8. A tolerance of 0 asks for exact equality, as the class and cluster
// checks do. Differing shapes and empty matrices fail.
bool near(const arma::mat& a, const arma::mat& b, double tolerance)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols || a.is_empty())
        return false;
    const double scale = std::max(1.0, arma::abs(b).max());
    return arma::abs(a - b).max() <= tolerance * scale;
}

// Looks at direct children only and keeps their order, which savedAndReopened relies on to pair
// nodes. The pointers are borrowed from the node and must not outlive it.
QList<NodeNewSampleResult*> newSampleChildren(const NodeBase* node)
{
    QList<NodeNewSampleResult*> out;
    for (NodeBase* c : node->GetChildren())
        if (auto* r = qobject_cast<NodeNewSampleResult*>(c))
            out << r;
    return out;
}

// What each way of applying a model offers for a kind.
enum Way : unsigned {
    // One bit per way, so a test row combines them and everyWay masks them. The set-up and batch
    // bits are separate because some kinds differ: PCA takes a validation set in the batch but not
    // in the set-up pass, and O-PLS-DA takes both sets in the set-up pass but none in the batch.
    SetUpValidation = 1u << 0,   // the set-up dialog's validation tab
    SetUpPrediction = 1u << 1,   // its prediction tab
    BatchValidation = 1u << 2,   // Apply Batch and model modification
    BatchPrediction = 1u << 3,
    DialogValidation = 1u << 4,  // the validation dialogs
    DialogPrediction = 1u << 5,  // the prediction dialogs (HCA: refused there)
    Spectral = 1u << 6,          // PDS and CCA
    Update = 1u << 7,            // slope and bias, and model update
};

// What kindOf works out from a row's name, and what fit(), treated() and checkValues() must agree
// on: the pretreatment used in the run has to be the one repeated in the independent computation.
struct Kind
{
    QString base;           // the entry of AllModelKinds
    bool autoscaled = false;   // the batch autoscales instead of SNV (MLR: SNV rows sum to zero)
    // Key for ModelKinds::find, whose flags are compared with the row's bits.
    int modelType = 0;
    // Responses to fit. Empty for PCA, K-means and HCA, and everyWay takes an empty list to mean a
    // model without y.
    QStringList yNames;
    // Left empty for kinds whose values are not recomputed; their command then runs as
    // AllModelKinds makes it. It returns void because QVERIFY, used inside, expands to a bare
    // return.
    std::function<void(NodeCommandModel*)> setUp;   // parameters of an independent check
};

} // namespace

// Each data row is a model name with its allowed ways. everyWay turns the name into a Kind, fits
// it through fit(), applies the result through applied() and transfer(), and hands the nodes made
// to checkValues(). The four matrices are built once and shared by all rows, so a run that altered
// one of them would disturb the rows after it.
class TestApplyEveryKind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_all.reset(narrowGasoline());
        QVERIFY(m_all);
        // The three sets take separate row ranges, 0 to 39, 40 to 49 and 50 to 59, so no sample
        // that is applied took part in the fit.
        m_cal.reset(rowsOf(*m_all, 0, 39, QStringLiteral("calibration")));
        m_val.reset(rowsOf(*m_all, 40, 49, QStringLiteral("validation")));
        // The Y columns stay in place and the loop below changes just their titles. Names such as
        // "octane" then match nothing in this set, which is what the "no reference values" refusal
        // in everyWay depends on.
        m_pred.reset(rowsOf(*m_all, 50, 59, QStringLiteral("new samples")));
        // The new samples carry no reference values.
        for (int j = 0; j < 3; ++j)
            m_pred->setY_Title(j, QStringLiteral("unknown %1").arg(j));
    }

    void everyWay_data()
    {
        QTest::addColumn<QString>("name");
        // The column is a plain unsigned, so each row must stream that exact type, down to the 0u
        // of SIMCA; QTest does not convert between a row's data and its column's type.
        QTest::addColumn<unsigned>("ways");
        const unsigned both = SetUpValidation | SetUpPrediction | BatchValidation | BatchPrediction;
        const unsigned dialogs = DialogValidation | DialogPrediction;
        QTest::newRow("PCA") << "PCA"
                             << unsigned(SetUpPrediction | BatchValidation | BatchPrediction | DialogPrediction
                                         | Spectral);
        QTest::newRow("PCR") << "PCR" << unsigned(both | dialogs | Spectral | Update);
        QTest::newRow("MLR with intercept") << "MLR" << unsigned(both | dialogs | Spectral | Update);
        // The same model type as the row above. kindOf maps "MLR0" back to "MLR" and lets the
        // difference show only in the intercept and centring parameters.
        QTest::newRow("MLR without intercept") << "MLR0" << unsigned(both | dialogs | Spectral | Update);
        QTest::newRow("PLS") << "PLS" << unsigned(both | dialogs | Spectral | Update);
        QTest::newRow("PLS2") << "PLS2" << unsigned(both | dialogs | Spectral | Update);
        QTest::newRow("O-PLS") << "O-PLS" << unsigned(both | dialogs | Spectral | Update);
        QTest::newRow("PLS-DA") << "PLS-DA" << unsigned(both | dialogs | Spectral);
        QTest::newRow("PLS2-DA") << "PLS2-DA" << unsigned(both | dialogs);
        // Without batch bits the second pass of everyWay fits this kind with no sets and expects
        // no new-sample nodes. The set-up bits keep it out of the refusal check for kinds that
        // take no set at all.
        QTest::newRow("O-PLS-DA") << "O-PLS-DA" << unsigned(SetUpValidation | SetUpPrediction | dialogs | Spectral);
        QTest::newRow("PCA-MD") << "PCA-MD" << unsigned(both | dialogs | Spectral);
        QTest::newRow("SVC") << "SVC" << unsigned(both | dialogs);
        QTest::newRow("SVR") << "SVR" << unsigned(both | dialogs);
        QTest::newRow("KNN") << "KNN" << unsigned(both | dialogs | Spectral);
        QTest::newRow("K-means") << "K-means" << unsigned(SetUpPrediction | BatchPrediction | DialogPrediction);
        // The prediction bit is set although the outcome is a refusal: the kind's flag offers the
        // dialog, and everyWay then checks the reason given there.
        QTest::newRow("HCA") << "HCA" << unsigned(DialogPrediction);
        // No way at all: this row tests that the flags are off, that a prediction set is refused,
        // and that a plain fit still works.
        QTest::newRow("SIMCA") << "SIMCA" << 0u;
    }

    // Runs in four stages: flags, fits with sets, the stored model, then transfers. The stored
    // model is fitted afresh without sets, so its new-sample nodes come only from the calls that
    // follow.
    void everyWay()
    {
        QFETCH(QString, name);
        QFETCH(unsigned, ways);
        const Kind kind = kindOf(name);

        // The kind's flags offer exactly these ways.
        const ModelKind* k = ModelKinds::find(kind.modelType);
        QVERIFY(k);
        // The flags are compared with the batch bits; the set-up bits have no flag of their own
        // here and are tested only by the fits below.
        QCOMPARE(k->takes(ModelKind::ValidationSet), (ways & BatchValidation) != 0);
        QCOMPARE(k->takes(ModelKind::PredictionSet), (ways & BatchPrediction) != 0);
        QCOMPARE(k->takes(ModelKind::Validated), (ways & DialogValidation) != 0);
        QCOMPARE(k->takes(ModelKind::Predicted), (ways & DialogPrediction) != 0);
        QCOMPARE(k->takes(ModelKind::Transferred), (ways & Spectral) != 0);
        QCOMPARE(k->takes(ModelKind::Updated), (ways & Update) != 0);

        // The sets of a run that fits the model: as a set-up dialog hands
        // them on, then as Apply Batch does.
        for (const unsigned pair :
             {unsigned(SetUpValidation | SetUpPrediction), unsigned(BatchValidation | BatchPrediction)}) {
            // Masking with the pair leaves at most the one bit that belongs to this pass. For PCA
            // the set-up pass gives false here and true below, so one node is expected; the batch
            // pass gives true for both, so two are.
            const bool withVal = (ways & pair & (SetUpValidation | BatchValidation)) != 0;
            const bool withPred = (ways & pair & (SetUpPrediction | BatchPrediction)) != 0;
            std::unique_ptr<NodeBase> model;
            QStringList messages;
            // A set the kind does not take in this pass is passed as null, since handing it over
            // would make the run refuse.
            const int code =
                fit(kind, withVal ? m_val.get() : nullptr, withPred ? m_pred.get() : nullptr, model, messages);
            QVERIFY2(code == 0 && model, qPrintable(messages.join('\n')));
            const QList<NodeNewSampleResult*> made = newSampleChildren(model.get());
            QCOMPARE(made.size(), int(withVal) + int(withPred));
            for (NodeNewSampleResult* r : made) {
                // Unique among the model's children (its own validation folder among them).
                QVERIFY(r->GetName().startsWith(r->isValidation() ? QStringLiteral("Validation")
                                                                  : QStringLiteral("Prediction")));
                QCOMPARE(r->getBasicInfoName(), r->GetName());
                checkValues(kind, model.get(), r, r->isValidation() ? *m_val : *m_pred);
            }
            // & binds tighter than &&, so this holds in the set-up pass only, and the file is
            // written at most once per row.
            if (pair & SetUpValidation && (withVal || withPred))
                savedAndReopened(model.get());
        }

        // A set the batch's model does not take is refused with the reason.
        if (!(ways & (SetUpValidation | BatchValidation)) && !(ways & (SetUpPrediction | BatchPrediction))) {
            // Reached by HCA and SIMCA, which have none of the four set bits. The refusal must
            // come as -1 with no model left behind, not as a model lacking its prediction.
            std::unique_ptr<NodeBase> model;
            QStringList messages;
            QCOMPARE(fit(kind, nullptr, m_pred.get(), model, messages), -1);
            QVERIFY(!model);
            QVERIFY2(messages.join('\n').contains(QStringLiteral("prediction set cannot be applied")),
                     qPrintable(messages.join('\n')));
        }
        if ((ways & BatchPrediction) && !(ways & (SetUpValidation | BatchValidation))) {
            // Reached by K-means, the one row that takes a prediction set but no validation set in
            // either pass.
            std::unique_ptr<NodeBase> model;
            QStringList messages;
            QCOMPARE(fit(kind, m_val.get(), nullptr, model, messages), -1);
            QVERIFY2(messages.join('\n').contains(QStringLiteral("validation set cannot be applied")),
                     qPrintable(messages.join('\n')));
        }

        // A stored model: the validation and prediction dialogs.
        std::unique_ptr<NodeBase> stored;
        QStringList messages;
        QCOMPARE(fit(kind, nullptr, nullptr, stored, messages), 0);
        // A borrowed view of the model that stored keeps owning. It serves all the checks below,
        // so none of them may change it.
        auto* model = qobject_cast<NodeModelX*>(stored.get());
        QVERIFY(model);
        if (ways & DialogValidation) {
            std::unique_ptr<NodeBase> v = applied(model, *m_val, NewSampleRequest::Validation, kind.yNames);
            // This type check is what makes the static_cast on the next line valid: on failure the
            // test returns before reaching it.
            QVERIFY(qobject_cast<NodeValidation*>(v.get()));
            checkValues(kind, model, static_cast<NodeNewSampleResult*>(v.get()), *m_val);
            // Samples without the reference values: refused with the reason.
            QString why;
            // Uses the set with the renamed responses, so the model's y names cannot be found in
            // it.
            QVERIFY(!applied(model, *m_pred, NewSampleRequest::Validation, kind.yNames, &why));
            QVERIFY2(why.contains(QStringLiteral("no reference values")), qPrintable(why));
        }
        if (ways & DialogPrediction) {
            QString why;
            std::unique_ptr<NodeBase> p = applied(model, *m_pred, NewSampleRequest::Prediction, {}, &why);
            if (kind.base == QStringLiteral("HCA")) {
                QVERIFY(!p);
                // The message reported by the run has to be word for word the one refusal() gives
                // for the model, so the two cannot drift apart.
                QCOMPARE(why, NewSampleResults::refusal(model));
                QVERIFY(why.contains(QStringLiteral("hierarchical clustering")));
            } else {
                QVERIFY2(qobject_cast<NodePrediction*>(p.get()), qPrintable(why));
                checkValues(kind, model, static_cast<NodeNewSampleResult*>(p.get()), *m_pred);
            }
        }
        // PCA and K-means are the rows with a prediction dialog but no validation dialog once HCA
        // is set aside. takesValidation() has the last word on whether a refusal is expected.
        if (!(ways & DialogValidation) && (ways & DialogPrediction) && kind.base != QStringLiteral("HCA")
            && !NewSampleResults::takesValidation(model)) {
            QString why;
            QVERIFY(!applied(model, *m_val, NewSampleRequest::Validation, {}, &why));
            QVERIFY2(why.contains(QStringLiteral("not validated")), qPrintable(why));
        }

        // Transfers to a second instrument with the same response (equal
        // instruments: the transferred model predicts as the model), with
        // and without a validation set, and the update.
        const bool withY = !kind.yNames.isEmpty();
        QList<int> methods;
        if (ways & Spectral)
            methods << 0x61100 << 0x61200;
        if (ways & Update)
            methods << 0x61300 << 0x62100;
        // PLS goes through four methods, each with and without a validation set, so eight
        // transfers. PCA has the two spectral methods and no y, so two. K-means, HCA and SIMCA
        // have an empty list and skip the loop.
        for (int method : methods) {
            for (bool withValidation : {false, true}) {
                if (withValidation && !withY)
                    continue;   // the transfer dialogs offer no validation set for a model without y
                std::unique_ptr<NodeBase> out;
                QStringList why;
                QCOMPARE(transfer(method, *model, withValidation, kind.yNames, out, why), 0);
                QVERIFY2(out, qPrintable(why.join('\n')));
                const QList<NodeNewSampleResult*> made = newSampleChildren(out.get());
                // The prediction set is always handed over, so one node is the minimum and the
                // validation set adds the second.
                QCOMPARE(made.size(), withValidation ? 2 : 1);
                // Values are compared for the two spectral methods, against the original model and
                // not the transferred one, since equal instruments should leave its predictions as
                // they were. The tolerance is 1e-5 instead of the default 1e-8 to allow for the
                // rounding the transfer adds. For 0x61300 and 0x62100 the number of nodes is the
                // check.
                for (NodeNewSampleResult* r : made)
                    if (method == 0x61100 || method == 0x61200)
                        checkValues(kind, model, r, r->isValidation() ? *m_val : *m_pred, 1e-5);
            }
        }
    }

private:
    // Translates a row's name into the parameters of a run. The choices made here for centring,
    // scaling and weights are repeated by hand in checkValues, so a change in one place needs the
    // same change in the other.
    Kind kindOf(const QString& name) const
    {
        Kind k;
        k.base = name == QStringLiteral("MLR0") ? QStringLiteral("MLR") : name;
        static const QMap<QString, int> types{
            {"PCA", 0x201000},  {"PCR", 0x202000},    {"MLR", 0x209000},   {"PLS", 0x20a000},
            {"PLS2", 0x216000}, {"O-PLS", 0x20b000},  {"PLS-DA", 0x20e000}, {"PLS2-DA", 0x217000},
            {"O-PLS-DA", 0x20f000}, {"PCA-MD", 0x211000}, {"SVC", 0x213000}, {"SVR", 0x214000},
            {"KNN", 0x206000},  {"K-means", 0x204000}, {"HCA", 0x208000}, {"SIMCA", 0x21a000}};
        // A name missing from the map gives type 0, and the lookup in everyWay is what would then
        // report it.
        k.modelType = types.value(k.base);
        const AllModelKinds::Kind all = AllModelKinds::kinds().value(k.base);
        // Tested first because this kind needs two responses; the later branches give one name
        // each, the class column or octane.
        if (k.base == QStringLiteral("PLS2"))
            k.yNames = QStringList{QStringLiteral("octane"), QStringLiteral("second")};
        else if (all.classes)
            k.yNames = QStringList{QStringLiteral("class")};
        else if (!QStringList{QStringLiteral("PCA"), QStringLiteral("K-means"), QStringLiteral("HCA")}.contains(k.base))
            k.yNames = QStringList{QStringLiteral("octane")};
        if (k.base == QStringLiteral("MLR")) {
            k.autoscaled = true;
            const bool intercept = name == QStringLiteral("MLR");
            // The flag is captured by value because the function object is called after kindOf has
            // returned.
            k.setUp = [intercept](NodeCommandModel* c) {
                // Mean centring goes with the intercept and no centring with its absence. Least
                // squares on centred data with an offset predicts the same as a fit with a column
                // of ones, which is the form checkValues solves.
                QVERIFY(static_cast<NodeCommandModelMLR*>(c)->setParm(
                    intercept, CV_Blocks, CV_Y_Original, 5, 1, {}, {}, {},
                    intercept ? CDataPretreat::CenterMean : CDataPretreat::CenterNone, CDataPretreat::ScaleNone));
            };
        } else if (k.base == QStringLiteral("PCA")) {
            k.setUp = [](NodeCommandModel* c) {
                QVERIFY(static_cast<NodeCommandModelPCA*>(c)->setParm({}, {}, 4, CV_Blocks, 5, 1, PCA::PCA_NIPALS,
                                                                       CDataPretreat::CenterMean,
                                                                       CDataPretreat::ScaleNone));
            };
        } else if (k.base == QStringLiteral("KNN")) {
            // Votes weighted by reciprocal distance and reciprocal class size, with Euclidean
            // distance on autoscaled data, are exactly what checkValues adds up. It also expects
            // five columns of predicted classes, one for each K from 1 to 5.
            k.setUp = [](NodeCommandModel* c) {
                QVERIFY(static_cast<NodeCommandModelKNN*>(c)->setParm(
                    {}, 5, KNN::DistanceWeightReciprocal, KNN::SampleWeightReciprocalClassSize, Gfun::Euclidean, 2,
                    {}, CV_Blocks, CV_Y_Original, 5, 1, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleStandardDeviation));
            };
        } else if (k.base == QStringLiteral("K-means")) {
            // Euclidean distance on centred and scaled columns, matching the nearest-centroid
            // search in checkValues.
            k.setUp = [](NodeCommandModel* c) {
                QVERIFY(static_cast<NodeCommandModelKMeans*>(c)->setParm(
                    {}, 3, 100, 1, false, {}, false, false, 1, 100, {}, Gfun::Euclidean, 2,
                    CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation));
            };
        }
        return k;
    }

    // The model fitted by a batch of SNV and the kind's command on the
    // calibration samples, the sets handed to the run.
    int fit(const Kind& kind, NodeMatrix* validation, NodeMatrix* prediction, std::unique_ptr<NodeBase>& model,
            QStringList& messages) const
    {
        // The batch lives only for this call. The model it makes is handed out through an owning
        // pointer, and failures are returned as a code because QVERIFY cannot be used in a
        // function that returns a value.
        NodeBatchTreatment batch;
        // The pretreatment is attached before the model command so that the model is fitted to
        // treated data; treated() repeats the same choice for the check.
        if (kind.autoscaled)
            (new NodeCommandPretreatCenterScale(&batch))
                ->setParm(CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation);
        else
            new NodeCommandPretreatSNV(&batch);
        NodeCommandModel* command = AllModelKinds::kinds().value(kind.base).command();
        if (kind.setUp)
            kind.setUp(command);
        batch.PushBackChildNode(command);
        // Connected before the run, or the reason for a refusal would be lost. The lambda holds a
        // reference to the caller's list, which outlives the batch and so the connection.
        QObject::connect(&batch, &NodeBase::reportMsg, [&messages](QSharedPointer<Msg> m) { messages << m->text(); });
        NodeBase* out = nullptr;
        const int code = batch.Apply2Matrix(out, m_cal.get(), true, nullptr, nullptr, validation, prediction,
                                            kind.yNames, kRun);
        // Takes over whatever the run produced, also after a failure; a null result leaves the
        // caller's pointer empty, which the refusal checks test.
        model.reset(out);
        return code;
    }

    // The stored model applied as the dialogs apply it.
    static std::unique_ptr<NodeBase> applied(const NodeModelX* model, NodeMatrix& samples, NewSampleRequest request,
                                             const QStringList& yNames, QString* why = nullptr)
    {
        // Passes the model's own batch along with the samples. The return code is not used: a null
        // result stands for a refusal and the text says why.
        NodeBatchTreatment4NewSample runner;
        runner.setRequest(request);
        QString last;
        // Each message overwrites the one before, so the caller gets the last one reported, or an
        // empty string if there was none.
        QObject::connect(&runner, &NodeBase::reportMsg, [&last](QSharedPointer<Msg> m) { last = m->text(); });
        NodeBase* out = nullptr;
        runner.Apply2Matrix(model, model->getBatch(), out, &samples, true, yNames, kRun);
        if (why)
            *why = last;
        return std::unique_ptr<NodeBase>(out);
    }

    // A transfer (or update) of the model from the validation samples as
    // master and slave (equal instruments), the new samples as its
    // prediction set and, when asked, the validation samples as its
    // validation set.
    int transfer(int method, const NodeModelX& model, bool withValidation, const QStringList& yNames,
                 std::unique_ptr<NodeBase>& out, QStringList& messages) const
    {
        NodeBatchTreatment batch;
        NodeCommandModelTransferBase* cmd = nullptr;
        switch (method) {
        case 0x61100: cmd = new NodeCommandModelTransfer_PDS(&batch); break;
        case 0x61200: cmd = new NodeCommandModelTransfer_CCA(&batch); break;
        case 0x61300: cmd = new NodeCommandModelTransfer_SB(&batch); break;
        // Stands for 0x62100, the one remaining value that everyWay puts in its list.
        default: cmd = new NodeCommandModelUpdate_TR(&batch); break;
        }
        // The command receives a copy, so the stored model stays intact for the next method and as
        // the reference in checkValues.
        cmd->PushBackChildNode(model.Clone());
        QObject::connect(&batch, &NodeBase::reportMsg, [&messages](QSharedPointer<Msg> m) { messages << m->text(); });
        NodeBase* made = nullptr;
        // Passing the same matrix as both instruments makes them equal by construction. The
        // validation samples may then appear a third time, as the validation set.
        const int code = batch.ModelTransfer(made, m_val.get(), true, m_val.get(), nullptr,
                                             withValidation ? m_val.get() : nullptr, m_pred.get(), yNames, kRun);
        out.reset(made);
        return code;
    }

    // The samples as the kind's batch treats them: SNV, or the columns
    // centred and scaled as the calibration samples were.
    arma::mat treated(const Kind& kind, const arma::mat& X) const
    {
        // Row-wise treatment needs nothing from the calibration set; autoscaling does.
        if (!kind.autoscaled)
            return snv(X);
        const arma::mat& C = *m_cal->getMat();
        // The means and deviations come from the calibration samples, never from X. A column with
        // calibration mean 2 and deviation 0.5 turns a new value of 3 into 2; using the new set's
        // own statistics would shift it away from what the model was fitted on.
        arma::mat out = X.each_row() - arma::mean(C, 0);
        out.each_row() /= arma::stddev(C, 0, 0);
        return out;
    }

    // The values of a validation or prediction of samples: for the kinds
    // new to it, computed here from the calibration samples and the
    // model's stored parameters; for the others, the node's own layout.
    void checkValues(const Kind& kind, const NodeBase* model, const NodeNewSampleResult* node,
                     const NodeMatrix& samples, double tolerance = 1e-8) const
    {
        const arma::mat Xc = treated(kind, *m_cal->getMat());
        const arma::mat Xn = treated(kind, *samples.getMat());
        const arma::uword n = Xn.n_rows;
        const bool validation = node->isValidation();
        if (kind.base == QStringLiteral("MLR")) {
            const arma::vec y = m_cal->getY()->col(0);
            const bool intercept = static_cast<const NodeModelMLR*>(model)->getWithIntercept();
            // With an intercept this is 40 rows by 22 columns, the ones and 21 variables, so
            // solve() gives the least-squares coefficients. The new samples need the same leading
            // column of ones.
            const arma::mat A = intercept ? arma::join_rows(arma::ones(Xc.n_rows), Xc) : Xc;
            const arma::vec b = arma::solve(A, y);
            const arma::vec expected = (intercept ? arma::join_rows(arma::ones(n), Xn) : Xn) * b;
            const arma::mat got = result(node, QStringLiteral("Y Predicted"));
            QVERIFY2(near(got, expected, tolerance), qPrintable(QString::number(arma::abs(got - expected).max())));
            // one size: the column is the response, not a component
            const QStringList responses = static_cast<const NodeModelMLR*>(model)->getYNames();
            QVERIFY(!responses.isEmpty());
            QCOMPARE(tagged(node, 0x105, QStringLiteral("Y Predicted"))->getColNames().value(0).value(0), responses.value(0));
            if (validation) {
                // Predicted minus reference, and the sign matters for the bias. Errors of 0.3 and
                // -0.1 give a root mean square of about 0.224, dividing by n, and a bias of 0.1.
                const arma::vec e = expected - samples.getY()->col(0);
                const NodeMatrix* d = tagged(node, 0x100, QStringLiteral("Prediction Diagnostics"));
                QVERIFY(d);
                QVERIFY(std::abs(d->getMat()->at(0, 0) - std::sqrt(arma::mean(arma::square(e)))) < 1e-8);
                QVERIFY(std::abs(d->getMat()->at(0, 2) - arma::mean(e)) < 1e-8);
            }
        } else if (kind.base == QStringLiteral("PCA")) {
            const arma::rowvec mu = arma::mean(Xc, 0);
            // The loadings are taken from the model and not recomputed, because the sign of a
            // component is arbitrary and scores from a separate decomposition could come out
            // mirrored.
            const arma::mat P = *tagged(model, 0x105, QStringLiteral("X Loadings"))->getMat();
            const arma::mat Tc = (Xc.each_row() - mu) * P;
            const arma::mat E = Xn.each_row() - mu;
            const arma::mat T = E * P;
            QVERIFY(near(result(node, QStringLiteral("X Scores")), T, tolerance));
            // The calibration scores already have mean zero, so the sum of squares over n - 1 is
            // their variance.
            const arma::rowvec var = arma::sum(arma::square(Tc), 0) / double(Xc.n_rows - 1);
            arma::mat t2 = arma::square(T);
            t2.each_row() /= var;
            // Column a sums the terms of components 1 to a + 1. Terms of 1, 4 and 0.25 give 1, 5
            // and 5.25.
            QVERIFY(near(result(node, QStringLiteral("Hotelling T2")), arma::cumsum(t2, 1), tolerance));
            // One column more than there are components: column 0 is the squared length of the
            // centred row with nothing removed, and column a is what remains after a components.
            arma::mat q(n, P.n_cols + 1);
            for (arma::uword a = 0; a <= P.n_cols; ++a)
                q.col(a) = arma::sum(arma::square(a == 0 ? E : arma::mat(E - T.head_cols(a) * P.head_cols(a).t())), 1);
            QVERIFY(near(result(node, QStringLiteral("X Sample Q Residuals")), q, tolerance));
            if (validation)
                QCOMPARE(node->GetNodeType(), 0x31c000);
        } else if (kind.base == QStringLiteral("KNN")) {
            const arma::rowvec mu = arma::mean(Xc, 0), sd = arma::stddev(Xc, 0, 0);
            const arma::mat Zc = (Xc.each_row() - mu).eval().each_row() / sd;
            const arma::mat Zn = (Xn.each_row() - mu).eval().each_row() / sd;
            const arma::vec cls = m_cal->getY()->col(2);
            const arma::vec classes = arma::unique(cls);
            const arma::mat predicted = result(node, QStringLiteral("Class Predicted"));
            // Checked before the loop, which indexes columns 0 to 4.
            QCOMPARE(predicted.n_cols, arma::uword(5));
            for (arma::uword i = 0; i < n; ++i) {
                arma::vec d(Zc.n_rows);
                for (arma::uword j = 0; j < Zc.n_rows; ++j)
                    d[j] = arma::norm(Zn.row(i) - Zc.row(j));
                // The stable sort keeps calibration order among equal distances, so the choice of
                // neighbours is repeatable.
                const arma::uvec order = arma::stable_sort_index(d);
                for (arma::uword K = 1; K <= 5; ++K) {
                    arma::vec vote(classes.n_elem, arma::fill::zeros);
                    for (arma::uword r = 0; r < K; ++r) {
                        const arma::uword j = order[r];
                        const arma::uword c = arma::uword(arma::index_min(arma::abs(classes - cls[j])));
                        // A neighbour at distance 2 from a class of 20 adds 1/2/20 = 0.025; one at
                        // distance 5 from a class of 10 adds 1/5/10 = 0.02, so the first class
                        // wins although it is the larger.
                        vote[c] += 1.0 / d[j] / double(arma::accu(cls == classes[c]));
                    }
                    QCOMPARE(predicted(i, K - 1), classes[vote.index_max()]);
                }
            }
            const int bestK = static_cast<const NodeModelKNN*>(model)->getBestK();
            // bestK counts from 1 and columns from 0. The values are class labels, so the
            // tolerance is zero.
            QVERIFY(near(result(node, QStringLiteral("Y Predicted")), predicted.col(arma::uword(bestK - 1)), 0));
            if (validation)
                QVERIFY(tagged(node, 0x105, QStringLiteral("Errors"))
                        && tagged(node, 0x105, QStringLiteral("Sensitivity")));
        } else if (kind.base == QStringLiteral("K-means")) {
            const arma::rowvec mu = arma::mean(Xc, 0), sd = arma::stddev(Xc, 0, 0);
            const arma::mat Zn = (Xn.each_row() - mu).eval().each_row() / sd;
            arma::mat C = *tagged(model, 0x105, QStringLiteral("Centroids"))->getMat();
            // The stored centroids are in the units of the batch-treated data, before the model's
            // own scaling, so they need the same centring and scaling as the samples before
            // distances are measured.
            C = (C.each_row() - mu).eval().each_row() / sd;
            arma::vec expected(n);
            for (arma::uword i = 0; i < n; ++i) {
                arma::vec d(C.n_rows);
                for (arma::uword c = 0; c < C.n_rows; ++c)
                    d[c] = arma::norm(Zn.row(i) - C.row(c));
                // Clusters are numbered from 1 in the result, while index_min counts from 0.
                expected[i] = double(d.index_min() + 1);
            }
            QVERIFY(!validation);
            QVERIFY(near(result(node, QStringLiteral("Cluster")), expected, 0));
        } else {
            // Every other kind: its predictions of every sample.
            QCOMPARE(result(node, QStringLiteral("Y Predicted")).n_rows, n);
            if (validation)
                QVERIFY(tagged(node, 0x105, QStringLiteral("Reference Y")));
        }
    }

    // The model with its validation and prediction nodes through a project
    // file: the same nodes with the same values.
    void savedAndReopened(const NodeBase* model) const
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("applied.nzk"));
        NodeProject project(QStringLiteral("project"));
        // The project gets a copy, so the caller's model is left alone. The comparison below is
        // between this copy and what is read back.
        project.PushBackChildNode(model->Clone());
        QCOMPARE(ProjectFile::save(&project, path).status, ProjectFile::Status::Ok);
        ProjectFile::Result read;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &read);
        QVERIFY(back && back->GetChildren().size() == 1);
        const QList<NodeNewSampleResult*> before = newSampleChildren(project.GetChildren().first());
        const QList<NodeNewSampleResult*> after = newSampleChildren(back->GetChildren().first());
        // Has to come before the loop, which indexes both lists by the size of the first.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i]->GetNodeType(), before[i]->GetNodeType());
            QCOMPARE(after[i]->GetName(), before[i]->GetName());
            // The comparison covers the matrices of folder 0x105, pair by pair in child order, so
            // a file that reordered them would fail on the tags.
            const NodeBase* was = before[i]->GetSubNode(0x105, false);
            const NodeBase* is = after[i]->GetSubNode(0x105, false);
            QVERIFY(was && is);
            QCOMPARE(is->GetChildren().size(), was->GetChildren().size());
            for (int j = 0; j < was->GetChildren().size(); ++j) {
                const auto* a = qobject_cast<const NodeMatrix*>(was->GetChildren()[j]);
                const auto* b = qobject_cast<const NodeMatrix*>(is->GetChildren()[j]);
                QVERIFY(a && b);
                QCOMPARE(b->GetTag(), a->GetTag());
                // NaN is not equal to itself, so a plain comparison would fail on entries that are
                // NaN on both sides.
                QVERIFY(TestSupport::equalOrBothNaN(*a->getMat(), *b->getMat()));
            }
        }
    }

    std::unique_ptr<NodeMatrix> m_all, m_cal, m_val, m_pred;
};

// Supplies main() and the application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestApplyEveryKind)
#include "test_apply_every_kind.moc"
