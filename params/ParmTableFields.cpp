/*
 * Builds a panel's editors from a list of field descriptions and moves values between them and a
 * command's parameter struct. The struct is seen only as an untyped pointer: Access supplies the
 * functions that know its type, and each ParmField reads or writes one member as a double. build
 * comes first, since the other methods walk the rows it creates. Showing goes from the struct to
 * the editors with offset or factor applied; writing applies the inverse to a copy of the struct,
 * hands that over whole and shows the command again.
 */
#include "params/ParmTableFields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

#include "nodes/commands/CommandParms.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::ParmField;
using S = PretreatPanelSupport;

// The offset is added for display and subtracted on writing: with offset 1, a stored index 0
// appears as 1 and is written back as 0.
ParmTableFields::Field ParmTableFields::Field::spin(const char* key, const QString& label, int offset)
{
    Field f;
    f.key = key;
    f.label = label;
    f.editor = Spin;
    f.offset = offset;
    return f;
}

// The defaults of -1 decimals and step 0 mean "not set", and build then leaves Qt's own settings
// in place.
ParmTableFields::Field ParmTableFields::Field::number(const char* key, const QString& label, int decimals, double step)
{
    Field f;
    f.key = key;
    f.label = label;
    f.editor = DoubleSpin;
    f.decimalCount = decimals;
    f.stepSize = step;
    return f;
}

ParmTableFields::Field ParmTableFields::Field::combo(const char* key, const QString& label,
                                                     const QVector<QPair<QString, int>>& items)
{
    Field f;
    f.key = key;
    f.label = label;
    f.editor = Combo;
    f.items = items;
    return f;
}

ParmTableFields::Field& ParmTableFields::Field::stepped(double step)
{
    stepSize = step;
    return *this;
}

// Only the display is scaled: a stored 0.05 appears as 5 with the suffix, and takeValues divides
// by 100 again.
ParmTableFields::Field& ParmTableFields::Field::percent(const QString& suffix)
{
    factor = 100.0;
    suffixText = suffix;
    return *this;
}

// Both limits are in displayed units, because build gives them to the box unscaled; for a percent
// field, 50 means a stored 0.5.
ParmTableFields::Field& ParmTableFields::Field::bounds(double lo, double hi)
{
    least = lo;
    most = hi;
    return *this;
}

ParmTableFields::Field& ParmTableFields::Field::reserved(const QVector<QPair<QString, int>>& extra)
{
    reserve = extra;
    return *this;
}

ParmTableFields::Field& ParmTableFields::Field::atDefault()
{
    startAtDefault = true;
    return *this;
}

// Meant to run once per object: rows are appended and the box receives its layout here.
// access.table must not be null, while the callbacks are stored for later use.
void ParmTableFields::build(QGroupBox* box, Layout layout, const Access& access, const QVector<Field>& fields)
{
    m_access = access;
    QHBoxLayout* row = nullptr;
    QGridLayout* grid = nullptr;
    if (layout == Row) {
        row = new QHBoxLayout(box);
    } else if (layout == TwoColumns) {
        grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
    } else {
        grid = S::fourColumnGrid(box);
    }

    for (const Field& f : fields) {
        Entry r;
        r.field = f;
        r.parm = access.table->field(QString::fromLatin1(f.key));
        // The assertion stops a debug build on an undeclared key. In a release build the row
        // stays, but showValues and takeValues skip it.
        Q_ASSERT_X(r.parm, "ParmTableFields", f.key);
        // The box is parent to labels and editors and deletes them, so the rows hold plain
        // pointers that are valid only as long as the box.
        r.label = new QLabel(f.label, box);
        if (f.editor == Field::Spin) {
            r.editor = new QSpinBox(box);
        } else if (f.editor == Field::DoubleSpin) {
            r.editor = new QDoubleSpinBox(box);
        } else {
            auto* combo = new QComboBox(box);
            for (const auto& item : f.items)
                combo->addItem(item.first, item.second);
            r.editor = combo;
        }
        m_rows.append(r);
    }

    for (int i = 0; i < m_rows.size(); ++i) {
        const Entry& r = m_rows.at(i);
        if (row) {
            row->addWidget(r.label, 0);
            row->addWidget(r.editor, 1);
        } else if (layout == TwoColumns) {
            grid->addWidget(r.label, i, 0);
            grid->addWidget(r.editor, i, 1);
        } else {
            // Two fields share a row: field 5 has its caption in row 2, column 2, and its editor
            // in column 3.
            grid->addWidget(r.label, i / 2, (i % 2) * 2);
            grid->addWidget(r.editor, i / 2, (i % 2) * 2 + 1);
        }
    }

    // Decimals before the range: a double spin box rounds its bounds to them.
    for (const Entry& r : m_rows) {
        const Field& f = r.field;
        if (auto* spin = qobject_cast<QSpinBox*>(r.editor)) {
            // The offset is passed along because the box works in displayed numbers; the declared
            // limits are in stored ones.
            S::setDeclaredRange(spin, *access.table, f.key, f.offset);
            if (f.stepSize > 0)
                spin->setSingleStep(int(f.stepSize));
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(r.editor)) {
            if (f.decimalCount >= 0)
                dspin->setDecimals(f.decimalCount);
            if (f.stepSize > 0)
                dspin->setSingleStep(f.stepSize);
            if (!f.suffixText.isEmpty())
                dspin->setSuffix(f.suffixText);
            S::setDeclaredRange(dspin, *access.table, f.key, f.factor);
            // NaN marks a limit that was not given, since any real number could be a wanted one.
            // These calls follow the declared range so that they override it.
            if (!std::isnan(f.least))
                dspin->setMinimum(f.least);
            if (!std::isnan(f.most))
                dspin->setMaximum(f.most);
        } else if (f.startAtDefault && r.parm) {
            // This gives the combo its declared default before a command is shown; otherwise the
            // first item would stay current.
            S::selectCodeQuietly(static_cast<QComboBox*>(r.editor), int(r.parm->def));
        }
    }
}

// Must follow build, as only existing rows are connected. Each connection keeps its own copy of
// edited and ends when context is destroyed.
void ParmTableFields::connectEdits(QObject* context, const std::function<void()>& edited)
{
    for (const Entry& r : m_rows) {
        if (auto* spin = qobject_cast<QSpinBox*>(r.editor))
            QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), context, [edited] { edited(); });
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(r.editor))
            QObject::connect(dspin, qOverload<double>(&QDoubleSpinBox::valueChanged), context, [edited] { edited(); });
        else if (auto* combo = qobject_cast<QComboBox*>(r.editor))
            QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), context, [edited] { edited(); });
    }
}

void ParmTableFields::show(NodeBase* node)
{
    if (const void* parms = m_access.parmsOf(node))
        showValues(parms);
}

bool ParmTableFields::write(NodeBase* node)
{
    // The node is checked first because the write function made by accessOf uses its cast result
    // without a null test.
    if (!m_access.parmsOf(node))
        return false;
    const bool taken = m_access.write(node, [this](void* parms) { takeValues(parms); });
    // The editors are refreshed even when the command refused the values, so a rejected entry
    // gives way to what the command still holds.
    show(node);
    return taken;
}

bool ParmTableFields::showDefaults()
{
    const void* parms = m_access.defaults();
    if (!parms)
        return false;
    // Only the editors change here; no command is written by this call.
    showValues(parms);
    return true;
}

QSpinBox* ParmTableFields::spinBox(int i) const
{
    return qobject_cast<QSpinBox*>(m_rows.at(i).editor);
}

QDoubleSpinBox* ParmTableFields::doubleSpinBox(int i) const
{
    return qobject_cast<QDoubleSpinBox*>(m_rows.at(i).editor);
}

QComboBox* ParmTableFields::comboBox(int i) const
{
    return qobject_cast<QComboBox*>(m_rows.at(i).editor);
}

void ParmTableFields::showValues(const void* parms)
{
    for (const Entry& r : m_rows) {
        if (!r.parm)
            continue;
        const double value = r.parm->get(parms);
        // Parameters travel as doubles, and the cast drops a fraction before the offset is added.
        if (auto* spin = qobject_cast<QSpinBox*>(r.editor))
            S::setQuietly(spin, int(value) + r.field.offset);
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(r.editor))
            S::setQuietly(dspin, value * r.field.factor);
        else
            showCode(r, int(value));
    }
}

// Works on the struct it is given, which for accessOf is a copy, so the command sees no
// half-filled state. Members without a row keep the values they had in the copy.
void ParmTableFields::takeValues(void* parms) const
{
    for (const Entry& r : m_rows) {
        if (!r.parm)
            continue;
        if (auto* spin = qobject_cast<QSpinBox*>(r.editor))
            r.parm->set(parms, double(spin->value() - r.field.offset));
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(r.editor))
            r.parm->set(parms, dspin->value() / r.field.factor);
        else if (auto* combo = qobject_cast<QComboBox*>(r.editor))
            r.parm->set(parms, double(combo->currentData().toInt()));
    }
}

// A code the box does not list is added from the reserve first; a code
// neither lists leaves the box as it is.
void ParmTableFields::showCode(const Entry& entry, int code)
{
    auto* combo = static_cast<QComboBox*>(entry.editor);
    if (combo->findData(code) < 0) {
        for (const auto& item : entry.field.reserve) {
            if (item.second == code) {
                // Adding an item to an empty combo makes it current and emits currentIndexChanged,
                // which would look like an edit, so signals are blocked for the insertion.
                const QSignalBlocker block(combo);
                combo->addItem(item.first, code);
                break;
            }
        }
    }
    // The search runs over the list as it is now, so a code just added from the reserve is found.
    // The item stays listed afterwards, and findData prevents a second copy next time.
    S::selectCodeQuietly(combo, code);
}
