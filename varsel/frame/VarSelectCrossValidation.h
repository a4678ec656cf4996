#pragma once

#include <armadillo>

#include <QCoreApplication>

class VarSelectFrameCore;

// The cross-validation page of a variable-selection frame: the kind, the
// segment counts and the sample table with its current-segment editor.
// Keeps the segment vector the table shows and the row being edited; the
// frame's slots of the page forward here.
class VarSelectCrossValidation
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    using IndexVector = arma::Col<unsigned int>;

    explicit VarSelectCrossValidation(VarSelectFrameCore& frame) : m_frame(frame) {}

    // Kind codes 1 .. 4 select their entry, anything else leave-one-out.
    void selectCVType(int kind);
    int currentCVType() const;
    // The largest "Number of Samples" of the sample table, -1 without rows.
    int maxSamplesInSegment() const;
    // The per-sample segment (0-based) a run receives.
    IndexVector currentCVIndex();
    // One row per segment of the vector, in ascending order.
    void showSegments(const IndexVector& segments);
    // True when every row of the sample table lists samples; otherwise warns
    // and is false.
    bool checkSampleTable();

    void setSamplesPerSegValue(int segments);
    void setSegValue(int perSegment);
    void showTable(bool fromSpinBox);
    void findValOfThirdCol();
    void readCol3ToLineEdit();
    void writeLineEditToCol3();
    void updateWholeTableWiget();
    void updateNotFoundLineEdit();
    void showDefineRowRangeDlg();

private:
    VarSelectFrameCore& m_frame;
    IndexVector m_segments;
    int m_currentSegRow = -1;
};
