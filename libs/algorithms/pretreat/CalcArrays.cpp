/*
 * Holds the whole-array intermediates of one evaluation and passes them through the engine as
 * short string values. borrow and add append an array and return its handle, and find turns a
 * handle back into the array. Scope sets which CalcArrays object the operations on this thread
 * reach through active.
 */
#include "algorithms/pretreat/CalcArrays.h"

#include <string>

namespace KVB {
namespace Calc {

namespace {

thread_local CalcArrays* tActive = nullptr;

// A handle is a string no expression can write: a control character and the
// array's number.
constexpr char kHandleMark = '\x01';

mup::Value handleOf(std::size_t index)
{
    return mup::Value(mup::string_type(1, kHandleMark) + std::to_string(index));
}

} // namespace

CalcArrays::Scope::Scope(CalcArrays& arrays) : m_previous(tActive)
{
    tActive = &arrays;
}

CalcArrays::Scope::~Scope()
{
    // Going back to the earlier pointer instead of null lets scopes nest; they must end in reverse
    // order of their creation.
    tActive = m_previous;
}

CalcArrays* CalcArrays::active()
{
    return tActive;
}

mup::Value CalcArrays::borrow(const double* values, arma::uword rows, arma::uword cols)
{
    CalcArray a;
    a.rows = rows;
    a.cols = cols;
    a.view = values;
    return add(std::move(a));
}

mup::Value CalcArrays::add(CalcArray&& array)
{
    // Appending to a deque leaves references to its elements valid, so pointers obtained from find
    // survive later calls of add.
    m_arrays.push_back(std::move(array));
    return handleOf(m_arrays.size() - 1);
}

const CalcArray* CalcArrays::find(const mup::IValue& value) const
{
    if (value.GetType() != 's')
        return nullptr;
    const mup::string_type& s = value.GetString();
    if (s.size() < 2 || s[0] != kHandleMark)
        return nullptr;
    std::size_t index = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return nullptr;
        index = index * 10 + std::size_t(s[i] - '0');
        // Testing after each digit stops a long number before index can overflow: with 3 arrays,
        // "12" passes at 1 and is refused at 12.
        if (index >= m_arrays.size())
            return nullptr;
    }
    return &m_arrays[index];
}

} // namespace Calc
} // namespace KVB
