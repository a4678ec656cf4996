/*
 * Fills a combo box with distance measures whose item data is their code, so callers read and
 * select by code and not by translated text.
 */
#include "modeling/DistanceMeasureCombo.h"

DistanceMeasureCombo::DistanceMeasureCombo(QWidget* parent) : QComboBox(parent)
{
    const QString texts[] = {tr("Euclidean"),
                             tr("Squared Euclidean"),
                             tr("Standardized Euclidean"),
                             tr("Mahalanobis"),
                             tr("City Block"),
                             tr("Kowalski"),
                             tr("Chebychev"),
                             tr("Cosine(c)"),
                             tr("Absolute Cosine(1-|c|)"),
                             tr("Correlation Coefficient(r)"),
                             tr("Absolute Correlation Coefficient(1-|r|)"),
                             tr("Hamming"),
                             tr("Jaccard"),
                             tr("Spearman Rank Correlation"),
                             tr("Kendall's tau Correlation"),
                             tr("Bray Curtis")};
    // The position in texts becomes the code, so the order is fixed: Kowalski stands at index 5,
    // which the Kowalski constant relies on.
    for (int i = 0; i < 16; ++i)
        addItem(QIcon(), texts[i], i);
}

int DistanceMeasureCombo::code() const
{
    // Without a current item the data is invalid and reads as 0, the code of Euclidean.
    return currentData().toInt();
}

void DistanceMeasureCombo::selectCode(int code)
{
    const int i = findData(code);
    if (i >= 0)
        setCurrentIndex(i);
}
