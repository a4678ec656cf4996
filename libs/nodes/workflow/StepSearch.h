#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeCommand;
class NodeCommandModel;
class NodeMatrix;
class Pattern_NodeProjectInfo;

// The search engine behind the workflow steps' "Recommend" and "Optimize":
// it judges a chain of commands (pretreatments, a variable selection) by the
// cross-validated error of the project's model command fitted on the data
// after that chain, and finds the chain or the parameters with the lowest
// error.
//
// The error of one fit (cvError):
// - regression models: the RMSECV, taken at the number of components (or
//   the one setting) where it is lowest; with several responses the mean of
//   their RMSECV at each component count;
// - discriminant models (PLS-DA, PCA-MD, SVC, ...): the cross-validated
//   error rate (misclassified samples / samples), lowest over components.
// A fit that fails, or gives no cross-validated error (a PCA model, a model
// command without cross-validation), is no candidate: evaluate answers it
// as a failure and the searches pass over it. Lower is better.
//
// The searches:
// - minimiseChains: exhaustive, every candidate chain once, in order; ties
//   keep the earlier chain, so a caller that lists the starting chain first
//   never gets a result worse than it started from.
// - minimiseBox: a particle swarm over a box of real and integer
//   parameters. The swarm is seeded (PsoSettings::seed) so the same data and
//   settings give the same result. Particle 0 starts at the caller's start
//   point (clamped to the box), the others uniformly in the box; velocities
//   start at zero; each iteration moves every particle by
//     v = w v + c1 r1 (personal best - x) + c2 r2 (swarm best - x)
//   with r1, r2 uniform in [0, 1) per dimension, velocities capped at half
//   the width of the box, positions clamped to the box and integer
//   dimensions rounded. Points already judged are answered from a cache
//   (integer boxes are small and a fit is dear). The best point ever judged
//   is the result; since the start point is judged first, the result is
//   never worse than the start.
//
// Both searches poll the control record before every fit, wait while it is
// paused and stop at once when it is cancelled (also while paused); they
// report progress through the callback (current fit, fits planned, a line
// of text). Everything runs on the caller's thread and never throws: codes
// are 0 success, -1 failure (with a message), -3 cancelled, -4 out of
// memory.
class StepSearch
{
public:
    // current and total count fits; text is one line for the user.
    using Progress = std::function<void(int current, int total, const QString& text)>;

    enum Code { Ok = 0, Failed = -1, Cancelled = -3, OutOfMemory = -4 };

    struct Evaluation
    {
        int code = Failed;
        double error = 0;       // the cross-validated error when code is Ok
        QString message;        // why, when code is not Ok
        QString label;          // the point judged, as the progress names it
        bool ok() const { return code == Ok; }
    };

    // data and model are not owned and must outlive the search; the model
    // command is only cloned, never run itself. Both are the run's own
    // copies, made on the GUI thread before the run started (the search runs
    // on the runner's worker thread and reads nothing of the project).
    // yNames pick the Y columns the model takes (empty: all).
    StepSearch(const NodeMatrix* data, const NodeCommandModel* model, const QStringList& yNames,
               const KVB_OrvaneDLL_Control_Data& control, Progress progress = Progress());

    // The model's cross-validated error on the data after chain (the
    // commands applied in order to a copy of the data; an empty chain judges
    // the data as they are). The commands are cloned; chain stays as it is.
    Evaluation evaluate(const QList<const NodeCommand*>& chain) const;
    // The same for data already treated.
    Evaluation evaluateMatrix(const NodeMatrix* treated) const;

    // The cross-validated error that a fitted model node holds in its
    // results (see above); false when it holds none.
    static bool cvError(const NodeBase* model, double& error);

    // -- The discrete search -------------------------------------------------

    struct ChainResult
    {
        int code = Failed;
        int best = -1;                // index of the best chain
        double error = 0;             // its error
        std::vector<double> errors;   // per chain; NaN where it failed
        QString message;
    };
    // Judges every chain; Ok when at least one could be judged.
    ChainResult minimiseChains(const QList<QList<const NodeCommand*>>& chains);

    // -- The continuous search -----------------------------------------------

    struct Dimension
    {
        double lower = 0;
        double upper = 0;
        bool integer = false;
    };

    struct PsoSettings
    {
        int particles = 10;
        int iterations = 12;
        unsigned seed = 20240601u;
        double inertia = 0.72;
        double cognitive = 1.49;   // c1
        double social = 1.49;      // c2
    };

    // The objective of the box search: the error at a point of the box (the
    // caller sets its commands' parameters from x and calls evaluate).
    using Objective = std::function<Evaluation(const std::vector<double>& x)>;

    struct BoxResult
    {
        int code = Failed;
        std::vector<double> best;   // the best point judged
        double error = 0;           // its error
        int evaluations = 0;        // fits made (cached points not counted)
        QString message;
    };
    // Minimises f over box, starting from start (one value per dimension).
    BoxResult minimiseBox(const std::vector<Dimension>& box, const std::vector<double>& start,
                          const Objective& f, const PsoSettings& settings);
    // The same with the default settings.
    BoxResult minimiseBox(const std::vector<Dimension>& box, const std::vector<double>& start,
                          const Objective& f);

    // -- Parameters of commands ----------------------------------------------

    // A numeric parameter of a command that the box search may tune.
    struct Parameter
    {
        int command = 0;      // index of the command in the chain
        QString key;          // its key in the command's parameter table
        QString twin;         // a second key that always takes the same value
        Dimension range;
    };
    // The tunable parameters of a chain: the Int and Double fields of each
    // command's table whose range is finite and wider than one value (Bool,
    // Text and enumerations stay as they are), the integer ranges capped
    // around the current value to keep the box small (see the .cpp).
    // A command's left and right window sizes that are equal at the start
    // (a symmetric window, always of odd width) are one parameter: they stay
    // equal through the search.
    static std::vector<Parameter> tunableParameters(const QList<const NodeCommand*>& chain);
    // "Name Key = value" for each parameter (a twin as "Key = Twin = value"),
    // joined by ", ".
    static QString describe(const QList<const NodeCommand*>& chain, const std::vector<Parameter>& params,
                            const std::vector<double>& x);
    // Writes x into the commands of chain (clones the caller owns); a value
    // the command refuses (a cross-field check) leaves that field as it was
    // and answers false.
    static bool applyParameters(const QList<NodeCommand*>& chain, const std::vector<Parameter>& params,
                                const std::vector<double>& x);
    // The current values of params in chain.
    static std::vector<double> currentValues(const QList<const NodeCommand*>& chain,
                                             const std::vector<Parameter>& params);

    // -- The project's model command -----------------------------------------

    // The command type code of a model kind a project is made of (its
    // ModelKind has a project pattern), 0 for another kind.
    static int modelCommandType(int modelKind);
    // Whether the model kind has a y to judge a chain by (an exploratory
    // kind, PCA, has none).
    static bool judgesByY(int modelKind);
    // The project's model command of the user-selected kind: the child of
    // the project-information node with that command type. With create, a
    // command of the kind with its default parameters is added to the node
    // when it has none (on the GUI thread only). Null for another kind.
    static NodeCommandModel* projectModelCommand(Pattern_NodeProjectInfo* info, bool create);

    // Waits while the control record is paused; false when cancelled.
    bool proceed() const;
    const KVB_OrvaneDLL_Control_Data& control() const { return m_control; }
    void report(int current, int total, const QString& text) const;

private:
    const NodeMatrix* m_data;
    const NodeCommandModel* m_model;
    QStringList m_yNames;
    const KVB_OrvaneDLL_Control_Data& m_control;
    Progress m_progress;
};

} // namespace Interfaces
} // namespace KVB
