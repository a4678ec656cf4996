/*
 * Holds size-bound values of batch commands against the rows and columns of one matrix and offers
 * a replacement for those out of range. command() takes one node at a time, makes it the current
 * command and passes control to the method's registered hook, for which intParm, value and set are
 * the building steps. Accepted values go through m_waiting, from which flush writes them as soon
 * as the command takes them. finish has to come last in a hook, as whatever still waits is dropped
 * when the next command starts.
 */
#include "batch/ParameterRangeCheck.h"

#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <limits>

#include "algorithms/models/Gfun.h"
#include "batch/BatchQuestions.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/CommandParms.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "params/MethodRegistry.h"

using namespace KVB::Interfaces;

namespace {
// NaN fails the finite test in intParm, which then offers its fallback instead.
constexpr double kNoDefault = std::numeric_limits<double>::quiet_NaN();
} // namespace

// data must not be null. m_m can be computed from m_n and m_p because the header declares it after
// them.
ParameterRangeCheck::ParameterRangeCheck(NodeMatrix* data)
    : m_data(data), m_n(data->getRowGUIDs().size()), m_p(data->getColGUIDs().size()), m_m(std::min(m_n, m_p))
{
}

bool ParameterRangeCheck::ask(const QString& text)
{
    return BatchQuestions::ask(text);
}

void ParameterRangeCheck::notify(const QString& text)
{
    BatchQuestions::notify(text);
}

double ParameterRangeCheck::value(const QString& key) const
{
    return m_waiting.contains(key) ? m_waiting.value(key) : m_command->parmValue(key);
}

void ParameterRangeCheck::set(const QString& key, double v)
{
    // Replaces a value of the same key that still waits. A refusal is not reported here: finish
    // does that, once later resets had their chance.
    m_waiting.insert(key, v);
    flush();
}

// Over several rounds, as one write may open the way for another.
QString ParameterRangeCheck::flush()
{
    QString why;
    // A round that writes something is followed by another while values wait, so a value refused
    // early can go in after a later key was written; a round without a write ends the loop. If a
    // is refused until b is in, round one writes b and round two writes a.
    for (bool progress = true; progress && !m_waiting.isEmpty();) {
        progress = false;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            const QString refused = m_command->setParmValue(it.key(), it.value());
            if (refused.isEmpty()) {
                it = m_waiting.erase(it);
                progress = true;
            } else {
                why = refused;
                ++it;
            }
        }
    }
    return m_waiting.isEmpty() ? QString() : why;
}

double ParameterRangeCheck::storedDefault(const QString& key, const char* field)
{
    auto* record = qobject_cast<NodeCommand*>(NodeDefultValue::Instance()->getDefaultNode(key));
    return record ? record->parmValue(QString::fromLatin1(field)) : kNoDefault;
}

double ParameterRangeCheck::storedModelMaxPC(const QString& key)
{
    auto* record = qobject_cast<CommandModelRecord*>(NodeDefultValue::Instance()->getDefaultNode(key));
    return record ? record->getMaxPC() : kNoDefault;
}

// Variable selections have no stored defaults: their declared default stands in.
double ParameterRangeCheck::declaredDefault(const NodeCommand* command, const char* field)
{
    const ParmField* f = command->parmTable() ? command->parmTable()->field(QString::fromLatin1(field)) : nullptr;
    return f ? f->def : kNoDefault;
}

// For the division the run will make: none without cross-validation, the
// stored vector for a custom division of these samples, else the division
// the kind, number of segments and first sample give.
int ParameterRangeCheck::largestSegment(int cvType, int fold, int start, const arma::Col<unsigned int>& stored, int n)
{
    // Leave-one-out needs no number of segments, so a fold of 0 means no cross-validation for the
    // other kinds alone.
    if (fold <= 0 && cvType != KVB::CV_LeaveOneOut)
        return 0;
    // A stored vector whose length differs from n cannot describe these samples and is passed
    // over. For 5 samples and the vector 1, 1, 2, 1, 3 the result is 3.
    if (cvType == KVB::CV_Custom && stored.n_elem == arma::uword(n))
        return int(CommonOPAboutBatch::largestClassSize(stored));
    arma::Col<unsigned int> index;
    KVB::Gfun::makeCVindex(KVB::CV_Type(cvType), fold, start, n, index);
    return int(CommonOPAboutBatch::largestClassSize(index));
}

QString ParameterRangeCheck::realText(double v)
{
    return QString::number(v, 'g', 6);
}

bool ParameterRangeCheck::tooSmall(const QString& prefix, const QString& lo, const QString& hi)
{
    notify(prefix + m_name
           + CommonOPAboutBatch::tr(") has no valid value on these data: its Range( [%1  %2] ) is empty, the data are too small for it.")
                 .arg(lo, hi));
    return false;
}

// lo, hi, fallback and def are in shown units, and the shift is taken off again on writing. With
// shift 1 and range 1 to 8, a stored 9 is shown as 10 and is out of range; a def of 5 is offered
// and stored as 4, while without a def a fallback of 8 is stored as 7.
bool ParameterRangeCheck::intParm(const char* key, const QString& prefix, int lo, int hi, int fallback, double def,
                                  int shift, RangeWords words)
{
    const QString k = QString::fromLatin1(key);
    const double held = value(k);
    if (!std::isfinite(held))
        return true; // not a parameter of this method
    const int shown = int(held) + shift;
    if (lo <= shown && shown <= hi)
        return true;
    if (hi < lo)
        return tooSmall(prefix, QString::number(lo), QString::number(hi));
    const int offered = std::isfinite(def) && def >= lo && def <= hi ? int(def) : fallback;
    const QString range = words == RangeWords::Reduce
                              ? CommonOPAboutBatch::tr(") is out of the Range( [%1  %2] ), Do You Want to Reset it to %3")
                              : CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3");
    if (!ask(prefix + m_name + range.arg(QString::number(lo), QString::number(hi), QString::number(offered))))
        return false;
    set(k, offered - shift);
    return true;
}

bool ParameterRangeCheck::finish()
{
    const QString why = flush();
    if (why.isEmpty())
        return true;
    notify(CommonOPAboutBatch::tr("%1: the values accepted could not be written into the method: %2").arg(m_name, why));
    return false;
}

bool ParameterRangeCheck::mostVariables(NodeCommandVarSel* c)
{
    // The most variables to keep; 0 keeps every variable the method
    // chooses, which fits any data.
    const int most = c->getMaxVarNum();
    if (most == 0 || (1 <= most && most <= m_p))
        return true;
    const QString prefix = CommonOPAboutBatch::tr("Parameter Maximum Number of Variable(");
    if (m_p < 1)
        return tooSmall(prefix, QString::number(1), QString::number(m_p));
    if (!ask(prefix + m_name
             + CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3")
                   .arg(QString::number(1), QString::number(m_p), QString::number(m_p))))
        return false;
    // setParm0 takes the threshold, the count and both forced lists together, so the lists are
    // read first and handed back unchanged.
    const arma::Col<unsigned int> in = c->getForcedIn(), out = c->getForcedOut();
    if (!c->setParm0(c->getThredShold(), m_p, in, out)) {
        notify(CommonOPAboutBatch::tr("%1: the values accepted could not be written into the method: %2")
                   .arg(m_name, CommonOPAboutBatch::tr("the number of variables is too large")));
        return false;
    }
    return true;
}

bool ParameterRangeCheck::command(NodeBase* node)
{
    auto* c = qobject_cast<NodeCommand*>(node);
    if (!c)
        return true;
    m_command = c;
    // Waiting values are keyed by parameter name alone, so one left from the previous command
    // would be taken for this command's value.
    m_waiting.clear();
    m_name = c->GetName();
    // Every selection keeps at most as many variables as the data have.
    if (auto* vs = qobject_cast<NodeCommandVarSel*>(c))
        if (!mostVariables(vs))
            return false;
    const MethodRegistry::Entry* entry = MethodRegistry::instance().find(c->GetNodeType());
    if (!entry || !entry->checkRanges)
        return true;
    return entry->checkRanges(*this, c);
}
