/*
 * Fills the combo boxes of the model panels and carries values between them and the commands as
 * codes held in item data. A panel first fills a combo, then selects by code when it shows a
 * command and reads the code back when it writes one. The range and show helpers do the same work
 * for spin boxes. The class holds no state, so what a panel shows lives in its own widgets.
 */
#include "params/ModelParaChoices.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <cmath>
#include <limits>

#include "nodes/commands/CommandParms.h"

// The first item added to an empty combo becomes current, so a newly filled centring list stands
// at "None", code -1, until a code is selected.
void ModelParaChoices::fill(QComboBox* combo, std::initializer_list<Item> items)
{
    for (const Item& item : items)
        combo->addItem(item.first, item.second);
}

void ModelParaChoices::fillCVType(QComboBox* combo, bool spacedMode)
{
    // Both spellings of the fourth entry carry code 3, so the caption can differ between panels
    // without changing what is written.
    fill(combo, {{tr("Leav-one-out(LOO)"), 0},
                 {tr("Random"), 1},
                 {tr("Systematic Selection(Mode 112233)"), 2},
                 {spacedMode ? tr("Systematic Selection(Mode 123123 )") : tr("Systematic Selection(Mode 123123)"), 3},
                 {tr("Custom"), 4}});
}

void ModelParaChoices::fillYOrder(QComboBox* combo)
{
    fill(combo, {{tr("Original"), 10}, {tr("Sorted"), 11}});
}

void ModelParaChoices::fillCenter(QComboBox* combo)
{
    fill(combo, {{tr("None"), -1}, {tr("Mean"), 0}, {tr("Median"), 1}, {tr("Min"), 2}});
}

void ModelParaChoices::fillScale(QComboBox* combo)
{
    // The codes do not follow the display order: position 1 is code 1, but position 2 is code 0.
    // Reading the index instead of the data would store another scaling.
    fill(combo, {{tr("None"), -1},
                 {tr("Standard Deviation"), 1},
                 {tr("Square Standard Deviation"), 0},
                 {tr("Interquartile Range(IQR)"), 2}});
}

void ModelParaChoices::fillDistance(QComboBox* combo)
{
    fill(combo, {{tr("Euclidean Distance"), 0},
                 {tr("Squared Euclidean"), 1},
                 {tr("Standardized Euclidean"), 2},
                 {tr("Mahalanobis"), 3},
                 {tr("City Block"), 4},
                 {tr("Kowalski"), 5},
                 {tr("Chebychev"), 6},
                 {tr("Absolute Cosine(c)"), 7},
                 {tr("Absolute Cosine(1-|c|)"), 8},
                 {tr("Correlation Coefficient(r)"), 9},
                 {tr("Absolute Correlation Coefficient(1-|r|)"), 10},
                 {tr("Hamming."), 11},
                 {tr("Jaccard Coefficient"), 12},
                 {tr("Spearman Rank Correlation"), 13},
                 {tr("Kendall's tau Correlation"), 14},
                 {tr("Bray Curtis"), 15}});
}

void ModelParaChoices::fillTrueFalse(QComboBox* combo)
{
    fill(combo, {{tr("True"), true}, {tr("False"), false}});
}

void ModelParaChoices::selectCode(QComboBox* combo, int code)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == code) {
            // Selecting the same index again is skipped, and the return keeps the first match when
            // two items share a code.
            if (combo->currentIndex() != i)
                combo->setCurrentIndex(i);
            return;
        }
    }
}

void ModelParaChoices::selectBool(QComboBox* combo, bool value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toBool() == value) {
            if (combo->currentIndex() != i)
                combo->setCurrentIndex(i);
            return;
        }
    }
}

int ModelParaChoices::code(const QComboBox* combo)
{
    // With no current item the data is an invalid QVariant and reads as 0, which is a real code in
    // lists such as centring ("Mean").
    return combo->currentData().toInt();
}

bool ModelParaChoices::flag(const QComboBox* combo)
{
    return combo->currentData().toBool();
}

void ModelParaChoices::setRange(QSpinBox* box, const KVB::Interfaces::ParmField* field)
{
    if (!field)
        return;
    // The limits are clamped to the range of int before the cast, because converting a double
    // outside it is undefined. Rounding goes inwards, so the box offers no integer outside the
    // declared range: 0.5 to 7.9 becomes 1 to 7.
    const double most = std::numeric_limits<int>::max();
    const double least = std::numeric_limits<int>::min();
    box->setRange(int(std::ceil(qBound(least, field->min, most))), int(std::floor(qBound(least, field->max, most))));
}

void ModelParaChoices::setRange(QDoubleSpinBox* box, const KVB::Interfaces::ParmField* field)
{
    if (!field)
        return;
    // An infinite limit becomes the largest finite double, which a spin box can hold as a bound.
    const double most = std::numeric_limits<double>::max();
    box->setRange(qBound(-most, field->min, most), qBound(-most, field->max, most));
}

void ModelParaChoices::show(QSpinBox* box, int value)
{
    if (box->value() != value)
        box->setValue(value);
}

void ModelParaChoices::show(QDoubleSpinBox* box, double value)
{
    // As the box will hold it: rounded to its decimals (a PreciseDoubleSpinBox rounds nothing).
    const double held = box->decimals() < 20 ? QString::number(value, 'f', box->decimals()).toDouble() : value;
    // With two decimals, 0.126 is compared as 0.13; a box already at 0.13 is left alone, while
    // comparing the raw value would set it again on each refresh.
    if (box->value() != held)
        box->setValue(value);
}
