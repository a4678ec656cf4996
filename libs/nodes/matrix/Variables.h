#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <armadillo>

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// The variables (columns) of data as a method or a model remembers them:
// their GUIDs (who they are within the project) and their wavelengths (the
// first X row; empty where the data have none, or one that is not wholly
// finite). A count alone is what records of earlier versions knew.
struct Variables
{
    QStringList guids;
    arma::rowvec axis;
    int count = 0;

    static Variables of(const NodeMatrix& data);
    // The variables at positions (0-based) of these.
    Variables at(const QVector<int>& positions) const;
    bool known() const { return count > 0; }
    bool hasAxis() const { return axis.n_elem > 0 && int(axis.n_elem) == count; }
    // For a message: "900 to 1700 (401 variables)", "401 variables".
    QString describe() const;
};

// How samples' columns meet the variables a method or model needs.
struct VariableMatch
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::VariableMatch)

public:
    enum class By { Nothing, Guid, Axis, Count };
    By by = By::Nothing;
    // For each variable needed, the samples' column that holds it.
    QVector<int> columns;
    // Why the samples do not fit; empty when they do.
    QString error;

    bool ok() const { return error.isEmpty(); }
    // Whether the samples' columns are the variables needed, in order.
    bool inOrder() const;

    // The one rule: by GUID where the samples carry every variable needed
    // (data of this project: any order, any other columns beside); else by
    // wavelength where both sides have an axis, which must then be the same
    // in order, each within a fraction of a step; else by count where a side
    // has no axis. Samples on another range, reversed or shifted are refused
    // with both ranges named. Nothing needed (needed.count 0): the samples
    // as they are.
    static VariableMatch of(const Variables& needed, const Variables& samples);
};

// Whether two axes are the same wavelengths in the same order: as many, each
// within a fraction (0.4 unless given) of the first axis's median step of its
// partner.
bool sameAxis(const arma::rowvec& a, const arma::rowvec& b, double fraction = 0.4);
// Whether two lists of variables name the same variables in order: by GUID
// where both have them and agree, else by wavelength where both have an
// axis, else by count alone.
bool sameVariables(const Variables& a, const Variables& b);

// Keeps the columns of data at cols (0-based, in that order, each at most
// once) with their GUIDs, names and X rows; false, data unchanged, when a
// position is outside data or the data cannot be replaced.
bool cutColumns(NodeMatrix& data, const QVector<int>& cols);
// Cuts data, which must hold the variables of source (VariableMatch), to
// those at kept (positions in source); false with the reason otherwise.
bool cutToVariables(NodeMatrix& data, const Variables& source, const QVector<int>& kept, QString& error);

} // namespace Interfaces
} // namespace KVB
