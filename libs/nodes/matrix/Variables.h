#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <armadillo>

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// The one rule for two wavelength axes being the same: as many points, each
// within axisTolerance() of its partner. Everything that compares axes
// (samples against a model, rows added to a matrix, a folder merged into a
// matrix, rows from the sample database) asks this.
//
// The tolerance is a twentieth of the median step between neighbouring
// wavelengths. A wavelength stored to a tenth of the step or finer is
// rounded by at most that much: text files that keep one decimal on a 2 nm
// grid (0.05 nm), 32-bit floats as SPC files keep them (7 digits, some
// 1e-4 nm at 1000 nm), and the arithmetic of evenly spaced axes (1e-12)
// all pass. An axis a quarter or a third of a step off is another
// instrument's: it is five times beyond that and is refused. A single
// point is compared within a millionth of its size.
double axisTolerance(const arma::rowvec& axis);
bool sameAxis(const arma::rowvec& a, const arma::rowvec& b);
// The first position at which two axes of one length differ by more than
// the tolerance of a, or -1.
long firstAxisDifference(const arma::rowvec& a, const arma::rowvec& b);
// Whether an axis is a plain count of its columns (0, 1, 2, ... or 1, 2,
// 3, ...): what an import generates where the file holds no wavelengths.
// Such an axis tells no more than a position does.
bool isCountAxis(const arma::rowvec& axis);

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
        // samples go through.
        bool model = true;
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
