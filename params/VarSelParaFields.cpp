/*
 * Fills the algorithm lists and lets number boxes show stored values that lie outside their range.
 * A box carries its state in dynamic properties: setRange records the box's own limits, show
 * compares a value with them and widens the box if needed, and unflag restores them at the next
 * change. Ranges should go through setRange here, since a direct change on the box would leave the
 * recorded limits behind.
 */
#include "params/VarSelParaFields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVariant>

#include <cmath>
#include <limits>

#include "nodes/commands/CommandParms.h"
#include "params/ModelParaChoices.h"

namespace {

const char* const kFlagged = "varSelFlagged";
const char* const kOwnMin = "varSelOwnMin";
const char* const kOwnMax = "varSelOwnMax";
const char* const kWatched = "varSelWatched";

void markFlagged(QWidget* box, const QString& ownRange)
{
    box->setProperty(kFlagged, true);
    box->setStyleSheet(QStringLiteral("color: red"));
    box->setToolTip(VarSelParaFields::tr("The stored value lies outside %1; it is kept until this field is changed.")
                        .arg(ownRange));
}

void clearFlag(QWidget* box)
{
    box->setProperty(kFlagged, false);
    box->setStyleSheet(QString());
    box->setToolTip(QString());
}

} // namespace

void VarSelParaFields::fillAlgorithms(QComboBox* combo, bool pls)
{
    if (pls)
        ModelParaChoices::fill(combo, {{QObject::tr("SIMPLS Method"), 0},
                                       {QObject::tr("NIPALS Method"), 1},
                                       {QObject::tr("KPLS"), 2},
                                       {QObject::tr("O-PLS"), 3}});
    else
        ModelParaChoices::fill(combo, {{QObject::tr("SVD Method"), 0}, {QObject::tr("NIPALS Method"), 1}});
}

void VarSelParaFields::setRange(QSpinBox* box, int min, int max)
{
    box->setProperty(kOwnMin, min);
    box->setProperty(kOwnMax, max);
    // Narrowing a flagged box would clamp the stored number it shows, so that number stays inside:
    // an own range of 1 to 10 with 25 shown gives 1 to 25.
    if (isFlagged(box))
        box->setRange(std::min(min, box->value()), std::max(max, box->value()));
    else
        box->setRange(min, max);
}

void VarSelParaFields::setRange(QDoubleSpinBox* box, double min, double max)
{
    box->setProperty(kOwnMin, min);
    box->setProperty(kOwnMax, max);
    if (isFlagged(box))
        box->setRange(std::min(min, box->value()), std::max(max, box->value()));
    else
        box->setRange(min, max);
}

void VarSelParaFields::setRange(QSpinBox* box, const KVB::Interfaces::ParmField* field)
{
    if (!field)
        return;
    // The declared limits are doubles, and converting one beyond the int range to int is
    // undefined, so they are bounded first.
    const double most = std::numeric_limits<int>::max();
    const double least = std::numeric_limits<int>::min();
    // Rounding goes inwards so that no integer outside the declared range gets in: 0.5 to 9.7
    // becomes 1 to 9.
    setRange(box, int(std::ceil(qBound(least, field->min, most))), int(std::floor(qBound(least, field->max, most))));
}

void VarSelParaFields::show(QSpinBox* box, int value)
{
    // A box that never went through setRange takes its present limits as its own.
    if (!box->property(kOwnMin).isValid())
        setRange(box, box->minimum(), box->maximum());
    const int min = box->property(kOwnMin).toInt();
    const int max = box->property(kOwnMax).toInt();
    // The flag must go first: in a watched box setValue runs unflag, which would narrow the range
    // and clamp the new value if the flag were still set.
    clearFlag(box);
    if (value >= min && value <= max) {
        box->setRange(min, max);
        box->setValue(value);
        return;
    }
    box->setRange(std::min(min, value), std::max(max, value));
    box->setValue(value);
    markFlagged(box, tr("%1 to %2").arg(min).arg(max));
    // The connection outlives the flag, so it is made once per box; a repeated show must not add
    // another.
    if (!box->property(kWatched).toBool()) {
        box->setProperty(kWatched, true);
        QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), box, [box] { unflag(box); });
    }
}

void VarSelParaFields::show(QDoubleSpinBox* box, double value)
{
    if (!box->property(kOwnMin).isValid())
        setRange(box, box->minimum(), box->maximum());
    const double min = box->property(kOwnMin).toDouble();
    const double max = box->property(kOwnMax).toDouble();
    clearFlag(box);
    if (std::isfinite(value) && value >= min && value <= max) {
        box->setRange(min, max);
        box->setValue(value);
        return;
    }
    // Infinity and NaN cannot be shown. Plus infinity becomes the maximum, minus infinity and NaN
    // the minimum, since NaN > 0 is false; the box is flagged even though the replacement lies in
    // range.
    if (!std::isfinite(value))
        value = value > 0 ? max : min;
    box->setRange(std::min(min, value), std::max(max, value));
    box->setValue(value);
    markFlagged(box, tr("%1 to %2").arg(box->locale().toString(min, 'f', box->decimals()),
                                        box->locale().toString(max, 'f', box->decimals())));
    if (!box->property(kWatched).toBool()) {
        box->setProperty(kWatched, true);
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, [box] { unflag(box); });
    }
}

bool VarSelParaFields::isFlagged(const QWidget* box)
{
    return box->property(kFlagged).toBool();
}

void VarSelParaFields::unflag(QSpinBox* box)
{
    if (!isFlagged(box))
        return;
    // Cleared before the range changes: clamping emits valueChanged and enters unflag again, and
    // the cleared flag ends that second call.
    clearFlag(box);
    box->setRange(box->property(kOwnMin).toInt(), box->property(kOwnMax).toInt());
}

void VarSelParaFields::unflag(QDoubleSpinBox* box)
{
    if (!isFlagged(box))
        return;
    clearFlag(box);
    box->setRange(box->property(kOwnMin).toDouble(), box->property(kOwnMax).toDouble());
}
