#pragma once

#include <QMap>
#include <QString>

#include <armadillo>

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommand;
class NodeMatrix;
class NodeCommandVarSel;
}
}

// The check CommonOPAboutBatch::checkParameterRanges runs before a batch
// runs on data: command by command, every size-bound parameter is held
// against the data's size. The rules of each method are its registered
// range-check hook (MethodRegistry::Entry::checkRanges), built from the
// steps below; a variable selection's number of variables is checked for
// every selection first.
//
// A value out of range is offered a replacement (the method's stored default
// when that fits, else a bound); Yes writes it into the command at once. A
// value the command refuses while another of its values still stands (a
// window too small for the polynomial order it holds) waits until a later
// reset lets it in, and meanwhile counts as the command's value for the
// bounds that follow.
class ParameterRangeCheck
{
public:
    // How a range is worded in the question.
    enum class RangeWords { Default, Reduce };

    explicit ParameterRangeCheck(KVB::Interfaces::NodeMatrix* data);

    // The checks of one command of the batch; false ends the whole check.
    bool command(KVB::Interfaces::NodeBase* node);

    // ------------------------------------------------ for the methods' hooks
    KVB::Interfaces::NodeMatrix* data() const { return m_data; }
    int samples() const { return m_n; }
    int variables() const { return m_p; }
    // The smaller of samples and variables.
    int smaller() const { return m_m; }
    // The name of the command being checked.
    const QString& name() const { return m_name; }

    // The command's value of key, or the value waiting for it.
    double value(const QString& key) const;
    // Writes v (or lets it wait).
    void set(const QString& key, double v);

    // An integer parameter shown as stored + shift (1 for 0-based indices)
    // and held against lo..hi; def (shown) is offered when it fits, else
    // fallback. True for a key the command does not have.
    bool intParm(const char* key, const QString& prefix, int lo, int hi, int fallback, double def, int shift = 0,
                 RangeWords words = RangeWords::Default);
    // Tells that prefix's parameter has no valid value on these data; false.
    bool tooSmall(const QString& prefix, const QString& lo, const QString& hi);
    // The end of a command's checks: false (after a notice) when a value
    // accepted could not be written.
    bool finish();

    // The boxes of the checks (CommonOPAboutBatch's hooks replace them).
    static bool ask(const QString& text);
    static void notify(const QString& text);

    // The stored default of field of the method whose default record is
    // kept under key; NaN when there is none.
    static double storedDefault(const QString& key, const char* field);
    static double storedModelMaxPC(const QString& key);
    // The default the command's parameter table declares; NaN when none.
    static double declaredDefault(const KVB::Interfaces::NodeCommand* command, const char* field);
    // The most samples one cross-validation segment takes from n.
    static int largestSegment(int cvType, int fold, int start, const arma::Col<unsigned int>& stored, int n);
    static QString realText(double v);

private:
    bool mostVariables(KVB::Interfaces::NodeCommandVarSel* c);
    // Writes what waits; empty when all went in, else why the rest did not.
    QString flush();

    KVB::Interfaces::NodeMatrix* m_data;
    KVB::Interfaces::NodeCommand* m_command = nullptr;
    QMap<QString, double> m_waiting;
    QString m_name;
    int m_n, m_p, m_m;
};
