#pragma once

class QComboBox;
class QLabel;
class QSpinBox;

// The cross-validation fields of a variable selection that validates its
// models: the kind, K-fold and the starting sample. The y order cannot be
// changed in a dialog: it is carried in a hidden selector (and its label)
// from loading to writing, which this class owns. The other fields belong to
// the panel that places them.
class VarSelCvFields
{
public:
    ~VarSelCvFields();

    QLabel* cvTypeLabel = nullptr;
    QLabel* cvYOrderLabel = nullptr;
    QLabel* foldLabel = nullptr;
    QLabel* startIndexLabel = nullptr;
    QComboBox* cvTypeComboBox = nullptr;
    QComboBox* cvYOrderComboBox = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QSpinBox* startIndexSpinBox = nullptr;

protected:
    void buildCvFields();
    void loadCvValues(int cvType, int cvYOrder, int fold, int startIndex);
};
