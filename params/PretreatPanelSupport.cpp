/*
 * Helpers the pretreatment panels share: they make the group box and grid, take editor limits from
 * a command's parameter table, and put values into widgets with signals blocked. The blocking lets
 * a panel show its command without its own edit slots answering. No state is kept between calls.
 */
#include "params/PretreatPanelSupport.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

#include "nodes/commands/CommandParms.h"

using KVB::Interfaces::ParmField;
using KVB::Interfaces::ParmTable;

namespace {

// An undeclared key asserts in debug builds; otherwise a default field is returned, static so that
// the reference stays valid.
const ParmField& declared(const ParmTable& table, const char* key)
{
    const ParmField* f = table.field(QString::fromLatin1(key));
    Q_ASSERT_X(f, "PretreatPanelSupport", key);
    static const ParmField none;
    return f ? *f : none;
}

} // namespace

QGroupBox* PretreatPanelSupport::makeGroupBox(QWidget* panel, const QString& title)
{
    return new QGroupBox(title, panel);
}

QGridLayout* PretreatPanelSupport::fourColumnGrid(QGroupBox* box)
{
    auto* grid = new QGridLayout(box);
    // Columns 1 and 3 share the spare width equally; 0 and 2 keep to their contents.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    return grid;
}

void PretreatPanelSupport::setDeclaredRange(QSpinBox* box, const ParmTable& table, const char* key, int offset)
{
    const ParmField& f = declared(table, key);
    // A spin box holds an int: a wider declaration is cut to what it can show.
    const double lo = std::max(f.min + offset, double(std::numeric_limits<int>::min()));
    const double hi = std::min(f.max + offset, double(std::numeric_limits<int>::max()));
    // The ends were compared as doubles because casting a double beyond the int range is
    // undefined; a declared maximum of 1e12 becomes 2147483647. The casts drop any fraction.
    box->setRange(int(lo), int(hi));
}

void PretreatPanelSupport::setDeclaredRange(QDoubleSpinBox* box, const ParmTable& table, const char* key,
                                            double factor)
{
    const ParmField& f = declared(table, key);
    // A declared 0 to 1 with factor 100 gives 0 to 100. The box rounds both ends to its decimals,
    // so set those first.
    box->setRange(f.min * factor, f.max * factor);
}

// A box that shows the value already is left alone: setting it again would
// rewrite its text under the cursor of a user typing into it.
void PretreatPanelSupport::setQuietly(QSpinBox* box, int value)
{
    if (box->value() == value)
        return;
    const QSignalBlocker block(box);
    box->setValue(value);
}

void PretreatPanelSupport::setQuietly(QDoubleSpinBox* box, double value)
{
    // Compared at the shown precision: with 2 decimals, 1.00 and 1.004 both round to 100 and the
    // box is left alone.
    const double scale = std::pow(10.0, box->decimals());
    if (std::round(box->value() * scale) == std::round(value * scale))
        return;
    const QSignalBlocker block(box);
    box->setValue(value);
}

bool PretreatPanelSupport::selectCodeQuietly(QComboBox* box, int code)
{
    const int at = box->findData(code);
    // A code without an entry leaves the selection as it was, and the caller learns of it.
    if (at < 0)
        return false;
    const QSignalBlocker block(box);
    box->setCurrentIndex(at);
    return true;
}

void PretreatPanelSupport::setRangeQuietly(QSpinBox* box, int min, int max)
{
    const QSignalBlocker block(box);
    // A current value outside the new range is clamped without a signal, so the caller has to read
    // it again.
    box->setRange(min, max);
}
