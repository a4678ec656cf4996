/*
 * Judges chains of commands and parameter values by the cross-validated error of a model fitted on
 * the treated data, and looks for the lowest. evaluate runs clones of a chain on a copy of the
 * data, evaluateMatrix fits a clone of the model to the result, and cvError reduces that model to
 * one number. minimiseChains compares whole chains this way; minimiseBox moves a particle swarm
 * through numeric ranges, judging points with an objective the caller supplies. tunableParameters,
 * currentValues, describe and applyParameters share one parameter order, so the list and the chain
 * positions must stay fixed between those calls.
 */
#include "nodes/workflow/StepSearch.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <random>

#include "nodes/commands/NodeCommand.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

namespace KVB {
namespace Interfaces {

namespace {

// Stands for "no error value". Comparisons with NaN are false, which is why the code below tests
// std::isfinite or writes !(x >= best) instead of x < best.
const double kStepSearchNaN = std::numeric_limits<double>::quiet_NaN();

// A result matrix of the model, found by its tag anywhere below it.
const arma::mat* stepSearchResult(const NodeBase* model, const QString& tag)
{
    auto* m = qobject_cast<const NodeMatrix*>(model->GetSubNodeByTag(NodeType::MatrixDataRef, tag, true));
    const arma::mat* values = m ? m->getMat() : nullptr;
    // A missing node, a node of another class, an absent matrix and an empty matrix all end as
    // null, so callers need a single test.
    return values && !values->is_empty() ? values : nullptr;
}

// The lowest finite value of v, or NaN.
double stepSearchLowest(const arma::vec& v)
{
    double best = kStepSearchNaN;
    // While best is still NaN, x >= best is false and the first finite value is taken; later only
    // smaller values replace it. NaN, 0.4, 0.3 gives 0.3, and an empty vector gives NaN.
    for (double x : v)
        if (std::isfinite(x) && !(x >= best))
            best = x;
    return best;
}

// Parameters that choose what a method is rather than how much of it: a
// search keeps them (a normalisation stays the same normalisation, a first
// derivative a first derivative), as well as indexes into the data and the
// axis of an interpolation.
bool stepSearchKeepsKey(const QString& key)
{
    // Keys are compared whole and case-sensitively, so a longer key that merely contains "Order"
    // is still searched. A new numeric field that selects a variant of a method has to be listed
    // here, or tunableParameters will offer it.
    static const QStringList kept{QStringLiteral("Method"),      QStringLiteral("Type"),
                                  QStringLiteral("Center"),      QStringLiteral("Scale"),
                                  QStringLiteral("Order"),       QStringLiteral("DerivOrder"),
                                  QStringLiteral("OrderDiff"),   QStringLiteral("PeakIndex"),
                                  QStringLiteral("StandardIndex"), QStringLiteral("MaxIter"),
                                  QStringLiteral("xNewStart"),   QStringLiteral("xNewInterval"),
                                  QStringLiteral("xNewEnd"),     QStringLiteral("Exponent"),
                                  QStringLiteral("Seg"),         QStringLiteral("Slack"),
                                  QStringLiteral("Noise"),       QStringLiteral("NoiseLevel")};
    return kept.contains(key);
}

} // namespace

// The data and the model are not copied here but at each evaluation, so both must outlive this
// object.
StepSearch::StepSearch(const NodeMatrix* data, const NodeCommandModel* model, const QStringList& yNames,
                       const KVB_OrvaneDLL_Control_Data& control, Progress progress)
    : m_data(data), m_model(model), m_yNames(yNames), m_control(control), m_progress(std::move(progress))
{
}

bool StepSearch::proceed() const
{
    // A pause blocks the calling thread, checked every 20 ms. Cancel is part of the condition so
    // that a paused search can still be ended without being resumed first.
    while (m_control.pause.load() && !m_control.cancel.load())
        QThread::msleep(20);
    return !m_control.cancel.load();
}

void StepSearch::report(int current, int total, const QString& text) const
{
    if (m_progress)
        m_progress(current, total, text);
}

// Looks for three kinds of result in a fixed order and uses the first one present. When that
// result holds no finite value the answer is false; the later kinds are not tried. On false, error
// may be NaN and must not be compared.
bool StepSearch::cvError(const NodeBase* model, double& error)
{
    error = kStepSearchNaN;
    if (!model)
        return false;
    // Discriminant models: the cross-validated error rate per component.
    if (const arma::mat* errors = stepSearchResult(model, QStringLiteral("Errors Validation"))) {
        error = stepSearchLowest(arma::vectorise(*errors));
        return std::isfinite(error);
    }
    // Latent regression models: RMSECV, components in rows, responses in
    // columns.
    if (const arma::mat* rmsecv = stepSearchResult(model, QStringLiteral("RMS Error of Validation"))) {
        // Averages the responses within each row, then takes the lowest row. With rows (0.4, 0.6)
        // and (0.3, 0.5) the means are 0.5 and 0.4, so the error is 0.4. One number of components
        // is thus judged for all responses together, not the best one per response.
        error = stepSearchLowest(arma::vec(arma::mean(*rmsecv, 1)));
        return std::isfinite(error);
    }
    // Models that keep their figures as prediction diagnostics (SVR: an
    // RMSECV column; PCA-MD: a correct-rate column in percent).
    auto* diag = qobject_cast<const NodeMatrix*>(
        model->GetSubNodeByTag(NodeType::MatrixDataRef, QStringLiteral("Prediction Diagnostics"), true));
    if (diag && diag->getMat() && !diag->getMat()->is_empty()) {
        const arma::mat& values = *diag->getMat();
        const QVector<QStringList>& names = diag->getColNames();
        const QStringList titles = names.isEmpty() ? QStringList() : names.first();
        // The titles may be longer or shorter than the matrix is wide, so both limit the loop. The
        // first column with a known title decides; others are passed over.
        for (int c = 0; c < titles.size() && c < int(values.n_cols); ++c) {
            if (titles.at(c) == QLatin1String("RMSECV")) {
                error = stepSearchLowest(values.col(c));
            } else if (titles.at(c) == QLatin1String("Correct Rate Validation (%)")) {
                // Turns a rate to be maximised into an error to be minimised: 95 percent correct
                // becomes 0.05, so the highest rate gives the lowest error.
                error = stepSearchLowest(1.0 - values.col(c) / 100.0);
            } else {
                continue;
            }
            return std::isfinite(error);
        }
    }
    return false;
}

// Fits a clone of the model command to a further copy of treated, so neither the command nor the
// caller's matrix is handed to the fit. It can therefore be called again with the same inputs.
StepSearch::Evaluation StepSearch::evaluateMatrix(const NodeMatrix* treated) const
{
    Evaluation e;
    if (!treated || !m_model) {
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                "There are no data or no model to judge them by.");
        return e;
    }
    std::unique_ptr<NodeBase> clone(m_model->Clone());
    auto* model = qobject_cast<NodeCommandModel*>(clone.get());
    std::unique_ptr<NodeMatrix> copy(treated->CloneForComputation());
    NodeMatrix* data = copy.get();
    if (!model || !data) {
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                "The model command could not be copied.");
        return e;
    }
    QString why;
    // Keeps the first non-empty text the command reports, since later ones would overwrite the
    // cause. The connection has no receiver object and so runs directly, which means why is filled
    // by the time Apply2Matrix returns.
    QObject::connect(model, &NodeBase::reportMsg, [&why](QSharedPointer<Msg> m) {
        if (m && why.isEmpty())
            why = m->text();
    });
    NodeBase* made = nullptr;
    const int code = model->Apply2Matrix(made, data, m_yNames, false, m_control);
    // Takes ownership before the code is looked at, so a model that was made despite a failure
    // code is deleted too.
    std::unique_ptr<NodeBase> fitted(made);
    if (code != 0 || !fitted) {
        // The cancel flag is tested as well as the code, so a fit that breaks off with some other
        // code after a cancel counts as cancelled and not as a failed candidate.
        e.code = code == Cancelled || m_control.cancel.load() ? Cancelled : (code == OutOfMemory ? OutOfMemory : Failed);
        e.message = why.isEmpty()
            ? QCoreApplication::translate("KVB::Interfaces::StepSearch", "The model could not be fitted.")
            : why;
        return e;
    }
    if (!cvError(fitted.get(), e.error)) {
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                "The model holds no cross-validated error.");
        return e;
    }
    e.code = Ok;
    return e;
}

// Applies the commands in list order, each working on the output of the one before, then judges
// the final matrix. An empty chain judges the data as they are. Exceptions from the steps and from
// evaluateMatrix are turned into codes here and do not reach the searches.
StepSearch::Evaluation StepSearch::evaluate(const QList<const NodeCommand*>& chain) const
{
    Evaluation e;
    if (!m_data) {
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch", "There are no data to judge.");
        return e;
    }
    try {
        // The steps change this matrix in place, so each evaluation starts from a fresh copy;
        // otherwise one candidate's treatment would carry over into the next.
        std::unique_ptr<NodeMatrix> copy(m_data->CloneForComputation());
        NodeMatrix* data = copy.get();
        if (!data) {
            e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch", "The data could not be copied.");
            return e;
        }
        for (const NodeCommand* command : chain) {
            if (!proceed()) {
                e.code = Cancelled;
                return e;
            }
            // A clone is run so that anything a command stores while it is applied stays out of
            // the caller's chain. A null command fails the chain here.
            std::unique_ptr<NodeBase> held(command ? command->Clone() : nullptr);
            auto* step = qobject_cast<NodeCommand*>(held.get());
            if (!step) {
                e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                        "A method of the chain could not be copied.");
                return e;
            }
            QString why;
            QObject::connect(step, &NodeBase::reportMsg, [&why](QSharedPointer<Msg> m) {
                if (m && why.isEmpty())
                    why = m->text();
            });
            const int code = step->Apply2Matrix(data, m_yNames, true, m_control);
            if (code != 0) {
                // The flag goes first because a cancelled step also returns a non-zero code and
                // would otherwise be taken for a bad method.
                e.code = m_control.cancel.load() ? Cancelled : (code == OutOfMemory ? OutOfMemory : Failed);
                e.message = QStringLiteral("%1: %2").arg(command->GetName(), why);
                return e;
            }
        }
        if (!proceed()) {
            e.code = Cancelled;
            return e;
        }
        return evaluateMatrix(data);
    } catch (const std::bad_alloc&) {
        e.code = OutOfMemory;
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch", "Out of Memory!");
    } catch (...) {
        e.code = Failed;
        e.message = QCoreApplication::translate("KVB::Interfaces::StepSearch", "The chain could not be judged.");
    }
    return e;
}

// Judges the chains one after the other. A chain that fails keeps NaN at its index in errors and
// the search goes on; cancelling or running out of memory ends it with best at -1, though errors
// keeps the values found so far.
StepSearch::ChainResult StepSearch::minimiseChains(const QList<QList<const NodeCommand*>>& chains)
{
    ChainResult r;
    r.errors.assign(size_t(chains.size()), kStepSearchNaN);
    const int total = chains.size();
    for (int i = 0; i < total; ++i) {
        if (!proceed()) {
            r.code = Cancelled;
            r.best = -1;
            return r;
        }
        QStringList names;
        for (const NodeCommand* c : chains.at(i))
            names << (c ? c->GetName() : QString());
        const QString label = names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(" + "));
        const Evaluation e = evaluate(chains.at(i));
        if (e.code == Cancelled || e.code == OutOfMemory) {
            r.code = e.code;
            r.best = -1;
            r.message = e.message;
            return r;
        }
        if (e.ok()) {
            r.errors[size_t(i)] = e.error;
            // The strict comparison lets the earlier chain win a tie, so the order of the chains
            // matters: with errors 0.3, 0.2, 0.2 the best index is 1.
            if (r.best < 0 || e.error < r.error) {
                r.best = i;
                r.error = e.error;
            }
            report(i + 1, total, QStringLiteral("%1: %2").arg(label).arg(e.error, 0, 'g', 6));
        } else {
            if (r.message.isEmpty())
                r.message = e.message;
            report(i + 1, total, QStringLiteral("%1: %2").arg(label, e.message));
        }
    }
    // One judged chain is enough for success. The message may then still hold the first failure,
    // so callers should go by the code.
    r.code = r.best >= 0 ? Ok : Failed;
    if (r.best < 0 && r.message.isEmpty())
        r.message = QCoreApplication::translate("KVB::Interfaces::StepSearch", "No chain could be judged.");
    return r;
}

// Particle swarm search inside the box. The start must have one value per dimension. An empty box
// is allowed: its single point is judged once and then answered from the cache. After a cancel or
// lack of memory, best and error hold what was found up to then, while the code tells that the
// search did not finish.
StepSearch::BoxResult StepSearch::minimiseBox(const std::vector<Dimension>& box, const std::vector<double>& start,
                                              const Objective& f, const PsoSettings& settings)
{
    BoxResult r;
    const size_t d = box.size();
    if (!f || start.size() != d) {
        r.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                "The search box and its start do not match.");
        return r;
    }
    // Rounding follows the limits, so an integer dimension needs whole-number bounds for the
    // result to stay inside them.
    auto clamp = [&](std::vector<double>& x) {
        for (size_t k = 0; k < d; ++k) {
            x[k] = std::min(std::max(x[k], box[k].lower), box[k].upper);
            if (box[k].integer)
                x[k] = std::round(x[k]);
        }
    };
    // Each judgement can mean a full model fit, so points already seen are looked up. This pays
    // off mainly for integer dimensions, where rounding brings particles back to the same point.
    // Failed points are stored too and are not tried again.
    std::map<std::vector<double>, double> cache;   // NaN: the point failed
    const int particles = std::max(1, settings.particles);
    const int iterations = std::max(0, settings.iterations);
    // One round for the starting positions plus one per iteration: 10 particles and 20 iterations
    // give 210 judgements.
    const int planned = particles * (iterations + 1);
    int judged = 0;
    bool stop = false;
    auto judge = [&](const std::vector<double>& x) -> double {
        // Counts cache hits as well, although they report nothing, so the progress can jump ahead
        // at the next real evaluation but still ends in step with planned. r.evaluations counts
        // the calls of f alone.
        ++judged;
        const auto hit = cache.find(x);
        if (hit != cache.end())
            return hit->second;
        if (!proceed()) {
            r.code = Cancelled;
            stop = true;
            return kStepSearchNaN;
        }
        const Evaluation e = f(x);
        ++r.evaluations;
        if (e.code == Cancelled || e.code == OutOfMemory) {
            r.code = e.code;
            r.message = e.message;
            // Ends the loops below through stop. The point is not cached, since it was never
            // really judged.
            stop = true;
            return kStepSearchNaN;
        }
        const double value = e.ok() ? e.error : kStepSearchNaN;
        if (!e.ok() && r.message.isEmpty())
            r.message = e.message;
        cache.emplace(x, value);
        if (std::isfinite(value) && (r.best.empty() || value < r.error)) {
            r.best = x;
            r.error = value;
        }
        const QString error =
            std::isfinite(value)
                ? QCoreApplication::translate("StepSearch", "cross-validated error %1 (lowest so far %2)")
                      .arg(value, 0, 'g', 6)
                      .arg(r.error, 0, 'g', 6)
                : e.message;
        report(std::min(judged, planned), planned, e.label.isEmpty() ? error : QStringLiteral("%1: %2").arg(e.label, error));
        return value;
    };

    std::mt19937 rng(settings.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::vector<std::vector<double>> zeros(static_cast<size_t>(particles), std::vector<double>(d, 0.0));
    std::vector<std::vector<double>> x = zeros, v = zeros, pbest;
    std::vector<double> pvalue(size_t(particles), kStepSearchNaN);
    for (int i = 0; i < particles; ++i) {
        for (size_t k = 0; k < d; ++k) {
            // The first particle sits at the start values, so if these can be judged the result is
            // no worse than the current settings. The others are spread evenly at random over the
            // box.
            x[i][k] = i == 0 ? start[k] : box[k].lower + unit(rng) * (box[k].upper - box[k].lower);
            v[i][k] = 0;
        }
        clamp(x[i]);
    }
    pbest = x;
    for (int i = 0; i < particles && !stop; ++i)
        pvalue[i] = judge(x[i]);
    // A NaN on the right loses to any finite value, so a particle whose first point failed adopts
    // its first success; a NaN on the left never wins.
    auto better = [](double a, double b) { return std::isfinite(a) && !(a >= b); };
    for (int it = 0; it < iterations && !stop; ++it) {
        for (int i = 0; i < particles && !stop; ++i) {
            for (size_t k = 0; k < d; ++k) {
                // Limits a step to half the width of the range, so that a particle cannot cross
                // the whole box at once. For 1 to 14 the cap is 6.5.
                const double cap = 0.5 * (box[k].upper - box[k].lower);
                // r.best is updated inside judge, so later particles of a round are already drawn
                // to a best point found earlier in the same round. Until some point succeeds, g
                // equals the position and this pull is zero.
                const double g = r.best.empty() ? x[i][k] : r.best[k];
                v[i][k] = settings.inertia * v[i][k] + settings.cognitive * unit(rng) * (pbest[i][k] - x[i][k])
                          + settings.social * unit(rng) * (g - x[i][k]);
                v[i][k] = std::min(std::max(v[i][k], -cap), cap);
                x[i][k] += v[i][k];
            }
            clamp(x[i]);
            const double value = judge(x[i]);
            if (better(value, pvalue[i])) {
                pvalue[i] = value;
                pbest[i] = x[i];
            }
        }
    }
    if (r.code == Cancelled || r.code == OutOfMemory)
        return r;
    // Single failed points do not matter once a best exists, so their message is dropped; with no
    // best, the first failure explains the result.
    r.code = r.best.empty() ? Failed : Ok;
    if (r.code == Ok)
        r.message.clear();
    else if (r.message.isEmpty())
        r.message = QCoreApplication::translate("KVB::Interfaces::StepSearch",
                                                "No point of the search could be judged.");
    return r;
}

StepSearch::BoxResult StepSearch::minimiseBox(const std::vector<Dimension>& box, const std::vector<double>& start,
                                              const Objective& f)
{
    return minimiseBox(box, start, f, PsoSettings());
}

// Lists the numeric fields worth searching, with a range around each current value.
// Parameter::command is the position in this chain, so the other functions need a chain in the
// same order. Null commands and commands without a table are skipped but keep their position.
std::vector<StepSearch::Parameter> StepSearch::tunableParameters(const QList<const NodeCommand*>& chain)
{
    std::vector<Parameter> out;
    for (int c = 0; c < chain.size(); ++c) {
        const NodeCommand* command = chain.at(c);
        const ParmTable* table = command ? command->parmTable() : nullptr;
        if (!table)
            continue;
        for (const ParmField& field : table->fields()) {
            if ((field.kind != ParmField::Int && field.kind != ParmField::Double) || stepSearchKeepsKey(field.key))
                continue;
            const double cur = command->parmValue(field.key);
            if (!std::isfinite(cur) || !(field.max > field.min))
                continue;
            Parameter p;
            p.command = c;
            p.key = field.key;
            p.range.integer = field.kind == ParmField::Int;
            if (p.range.integer) {
                // Around the current value: a window of 7 is searched in
                // 1..14, a polynomial order of 2 in 1..6.
                const double w = std::max(4.0, std::abs(cur));
                // The half width is at least 4, so that small values get room to move: 2 gives -2
                // to 6 before the field's own limits cut it.
                p.range.lower = std::max(field.min, cur - w);
                p.range.upper = std::min(field.max, cur + w);
            } else if (cur > 0) {
                // A decade each way.
                p.range.lower = std::max(field.min, cur / 10.0);
                // For a current value of 0.5 the range is 0.05 to 5, cut to the field's limits.
                p.range.upper = std::min(field.max, cur * 10.0);
            } else if (std::isfinite(field.min) && std::isfinite(field.max)) {
                // Zero and negative values have no decade around them, so the whole field is
                // searched, provided both of its limits are finite.
                p.range.lower = field.min;
                p.range.upper = field.max;
            } else {
                continue;
            }
            if (p.range.upper > p.range.lower)
                out.push_back(p);
        }
        // A symmetric window stays symmetric: its right size follows the left.
        auto find = [&](const char* key) {
            for (size_t i = 0; i < out.size(); ++i)
                if (out[i].command == c && out[i].key == QLatin1String(key))
                    return int(i);
            return -1;
        };
        // Equal windows become one dimension: the left one carries the right key as twin, and its
        // range shrinks to what both fields accept. Windows that differ now are searched
        // separately.
        const int left = find("LeftWnd"), right = find("RightWnd");
        if (left >= 0 && right >= 0 && command->parmValue(QStringLiteral("LeftWnd")) == command->parmValue(QStringLiteral("RightWnd"))) {
            Parameter& l = out[size_t(left)];
            const Parameter& r = out[size_t(right)];
            l.twin = r.key;
            l.range.lower = std::max(l.range.lower, r.range.lower);
            l.range.upper = std::min(l.range.upper, r.range.upper);
            // Must come last, because l and r refer into out and the erase shifts the elements
            // behind the removed one.
            out.erase(out.begin() + right);
        }
    }
    return out;
}

QString StepSearch::describe(const QList<const NodeCommand*>& chain, const std::vector<Parameter>& params,
                             const std::vector<double>& x)
{
    QStringList parts;
    for (size_t i = 0; i < params.size() && i < x.size(); ++i) {
        const Parameter& p = params[i];
        const NodeCommand* command = p.command >= 0 && p.command < chain.size() ? chain.at(p.command) : nullptr;
        const QString keys = p.twin.isEmpty() ? p.key : QStringLiteral("%1 = %2").arg(p.key, p.twin);
        // A twin pair is shown as one entry, for example "LeftWnd = RightWnd = 7" after the name
        // of the command.
        parts << QStringLiteral("%1 %2 = %3").arg(command ? command->GetName() : QString(), keys).arg(x[i]);
    }
    return parts.join(QStringLiteral(", "));
}

// Writes a point into the commands of chain itself. When it returns false, fields already taken
// keep their new values, so a partly changed chain should not be used as if it were the point x.
bool StepSearch::applyParameters(const QList<NodeCommand*>& chain, const std::vector<Parameter>& params,
                                 const std::vector<double>& x)
{
    if (x.size() != params.size())
        return false;
    // Fields checked across each other (a polynomial order below the window)
    // may be refused in one order and taken in another: passes go on while
    // any field is taken.
    std::vector<bool> done(params.size(), false);
    // Suppose the order is to go from 2 to 6 while the window is still 5: the first pass refuses
    // the order but takes the larger window, and the second takes the order. A repeated pass needs
    // at least one newly accepted field, so the loop ends.
    bool progress = true;
    while (progress) {
        progress = false;
        for (size_t i = 0; i < params.size(); ++i) {
            if (done[i])
                continue;
            const Parameter& p = params[i];
            NodeCommand* command = p.command >= 0 && p.command < chain.size() ? chain.at(p.command) : nullptr;
            // An empty return from setParmValue means the value was accepted. A pair counts as
            // done only when both keys took it; otherwise both are set again in the next pass.
            if (command && command->setParmValue(p.key, x[i]).isEmpty()
                && (p.twin.isEmpty() || command->setParmValue(p.twin, x[i]).isEmpty())) {
                done[i] = true;
                progress = true;
            }
        }
    }
    return std::all_of(done.begin(), done.end(), [](bool b) { return b; });
}

// The values line up with params and can serve as the start of minimiseBox. A position outside the
// chain or a null command gives NaN to keep the order intact.
std::vector<double> StepSearch::currentValues(const QList<const NodeCommand*>& chain,
                                              const std::vector<Parameter>& params)
{
    std::vector<double> out;
    out.reserve(params.size());
    for (const Parameter& p : params) {
        const NodeCommand* command = p.command >= 0 && p.command < chain.size() ? chain.at(p.command) : nullptr;
        out.push_back(command ? command->parmValue(p.key) : kStepSearchNaN);
    }
    return out;
}

int StepSearch::modelCommandType(int modelKind)
{
    const ModelKind* kind = ModelKinds::find(modelKind);
    // Returns 0 both for an unknown kind and for one without a project pattern; callers treat 0 as
    // "no model to judge by".
    return kind && kind->projectPattern != 0 ? kind->commandType : 0;
}

bool StepSearch::judgesByY(int modelKind)
{
    // The first test also guards the second: a non-zero type means that find returned a kind, so
    // its result can be dereferenced.
    return modelCommandType(modelKind) != 0 && ModelKinds::find(modelKind)->purpose != ModelKind::Exploration;
}

// Finds the model command of the project's chosen kind among the children of info. With create
// set, a missing one is made and added, which changes the project; without it the call returns
// null instead.
NodeCommandModel* StepSearch::projectModelCommand(Pattern_NodeProjectInfo* info, bool create)
{
    if (!info)
        return nullptr;
    const int type = modelCommandType(info->getUserSelectedModelingType());
    if (type == 0)
        return nullptr;
    auto* command = qobject_cast<NodeCommandModel*>(info->GetSubNode(type, false));
    if (!command && create) {
        std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(type));
        command = qobject_cast<NodeCommandModel*>(made.get());
        // Ownership passes to info only after the cast has succeeded; a node of another class
        // stays with made and is deleted.
        if (command)
            info->PushBackChildNode(made.release());
    }
    return command;
}

} // namespace Interfaces
} // namespace KVB
