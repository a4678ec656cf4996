#pragma once

#include <QComboBox>

// The distance measures of the clustering and nearest-neighbour dialogs,
// each item carrying its distance code (0 Euclidean ... 15 Bray Curtis) as
// item data. Only Kowalski (code 5) takes the P value.
class DistanceMeasureCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DistanceMeasureCombo(QWidget* parent = nullptr);

    static constexpr int SquaredEuclidean = 1;
    static constexpr int Kowalski = 5;

    int code() const;
    // Selects the item of code; an unknown code leaves the selection.
    void selectCode(int code);
    bool usesPValue() const { return code() == Kowalski; }
};
