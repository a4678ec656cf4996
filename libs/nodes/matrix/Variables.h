#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include "algorithms/AxisEquality.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// The one rule for equal axes (algorithms/AxisEquality.h), as this
// library's own.
using KVB::axisTolerance;
using KVB::firstAxisDifference;
using KVB::isCountAxis;
using KVB::sameAxis;

// The variables (columns) of data as a method or a model remembers them:
// their GUIDs (who they are within the project) and their wavelengths (the
// first X row; empty where the data have none, one that is not wholly
// finite, or a plain count, which countAxis then says). A count alone is
// what records of earlier versions knew.
struct Variables
{
    QStringList guids;
    arma::rowvec axis;
    int count = 0;
    bool countAxis = false;

    static Variables of(const NodeMatrix& data);
    // The variables at positions (0-based) of these.
    Variables at(const QVector<int>& positions) const;
    bool known() const { return count > 0; }
    bool hasAxis() const { return axis.n_elem > 0 && int(axis.n_elem) == count; }
    bool hasGuids() const { return count > 0 && guids.size() == count; }
    // Whether any of these variables is one of other's (by GUID): both
    // come from data of one family within the project.
    bool sharesAny(const Variables& other) const;
    // The same variables ordered by wavelength, rising or falling (in the
    // order given without an axis); order gets, for each, its position in
    // these.
    Variables inAxisOrder(bool rising = true, QVector<int>* order = nullptr) const;
    // Whether the wavelengths rise from first to last (true without an
    // axis).
    bool rising() const { return !hasAxis() || axis[axis.n_elem - 1] >= axis[0]; }
    // For a message: "900 to 1700 (401 variables)", "401 variables".
    QString describe() const;
};

// How samples' columns meet the variables a method or model needs.
struct VariableMatch
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::VariableMatch)

public:
    enum class By { Nothing, Guid, Axis, Count };
    struct Rules
    {
        // The samples' variables are known to the project (they share
        // GUIDs with what the model or method was made from): they are
        // matched by GUID alone, never by position.
        bool guidsOnly = false;
        // The variables needed may be held in another order (those a
        // variable selection kept, in the order it ranked them): samples
        // hold them along the axis, rising or falling as rising says (as
        // the data they were kept from ran).
        bool anyOrder = false;
        bool rising = true;
        // Whom a refusal names: the model, or (false) the method the
        // samples go through; the slave set a transfer learned on where
        // slaveSet is set.
        bool model = true;
        bool slaveSet = false;
        // The samples are another instrument's (the slave of a transfer):
        // its columns stand for the model's data's by position, whatever
        // its wavelengths.
        bool positions = false;
    };

    By by = By::Nothing;
    // For each variable needed, the samples' column that holds it.
    QVector<int> columns;
    // Why the samples do not fit; empty when they do.
    QString error;
    // Matched by count because one side's axis is a plain count.
    bool countAxis = false;

    bool ok() const { return error.isEmpty(); }
    // Whether the samples' columns are the variables needed, in order.
    bool inOrder() const;

    // The one rule: by GUID where the samples carry every variable needed
    // (data of this project: any order, any other columns beside); where
    // rules.guidsOnly, other samples are refused naming what they lack.
    // Else by wavelength where both sides have an axis, which must then be
    // the same (sameAxis) in order. Else by count where a side has no
    // axis. Samples on another range, reversed or shifted are refused with
    // both ranges named. Nothing needed (needed.count 0): the samples as
    // they are.
    static VariableMatch of(const Variables& needed, const Variables& samples, const Rules& rules);
    static VariableMatch of(const Variables& needed, const Variables& samples) { return of(needed, samples, Rules()); }
    // The rules for samples met against the slave set of a transfer.
    static Rules againstSlaveSet()
    {
        Rules r;
        r.model = false;
        r.slaveSet = true;
        return r;
    }
};

// Whether two lists of variables name the same variables in order. Where
// both carry GUIDs of one family (related), by GUID alone; else by
// wavelength where both have an axis, else by count.
bool sameVariables(const Variables& a, const Variables& b, bool related);
inline bool sameVariables(const Variables& a, const Variables& b) { return sameVariables(a, b, a.sharesAny(b)); }

// Keeps the columns of data at cols (0-based, in that order, each at most
// once) with their GUIDs, names and X rows; false, data unchanged, when a
// position is outside data or the data cannot be replaced. The one cut of
// columns: sets, selections and the steps of records all cut through it.
bool cutColumns(NodeMatrix& data, const QVector<int>& cols);
// Cuts data, which must hold the variables of source (VariableMatch), to
// those at kept (positions in source); false with the reason otherwise.
bool cutToVariables(NodeMatrix& data, const Variables& source, const QVector<int>& kept, QString& error,
                    const VariableMatch::Rules& rules = VariableMatch::Rules());

} // namespace Interfaces
} // namespace KVB
