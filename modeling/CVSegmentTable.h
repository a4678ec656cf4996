#pragma once

#include <QWidget>

#include <functional>

#include <armadillo>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
}

// The cross-validation division of the training samples that the model
// dialogs show: the kind (0 leave-one-out, 1 random, 2 systematic 112233,
// 3 systematic 123123, 4 custom), the number of segments coupled with the
// samples per segment, the starting sample, and a table with one row per
// segment listing its samples (1-based, ascending, joined by ",").
//
// The fixed kinds fill the table from the cross-validation index builder.
// Under "Custom" the user composes the segments: the number of segments
// only adds or removes rows at the end, the list of the current row is
// edited below the table (a sample belongs to one segment only), and the
// samples placed in none are listed. completeChanged(false) is emitted
// while a sample is unplaced. A stored custom division (setCustomDivision)
// is shown again whenever the user returns to "Custom" and it still fits.
//
// Without samples (setSampleCount(0)) the boxes do nothing.
class CVSegmentTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CustomMethod = 4;

    explicit CVSegmentTable(QWidget* parent = nullptr);

    // The number of training samples: the ranges of the boxes follow, the
    // starting sample goes back to 1, the kind to 123123, and the table is
    // refilled. 0 when there is no training data.
    void setSampleCount(int n);
    int sampleCount() const { return m_n; }
    // The matrix the "Select" button picks rows of.
    void setMatrixSource(std::function<KVB::Interfaces::NodeMatrix*()> source);
    // Adds "Custom" to the method list when it is not there yet.
    void offerCustomMethod();
    // Hides the list of unplaced samples while it is empty.
    void setNotFoundShownOnlyWhenNeeded();

    // Selects the kind: 1 to 4 as given (4 offers "Custom"), anything else
    // leave-one-out.
    void setMethod(int type);
    int method() const;
    int segmentCount() const;
    int startingSample() const;

    // Opens on "Custom" with a stored division: its segments when it has
    // one entry per sample, else `segments` empty rows.
    void setCustomDivision(const arma::Col<unsigned int>& index, int segments);

    // The segment (0-based) of every sample (entry i for sample i + 1);
    // under "Custom" read from the table.
    arma::Col<unsigned int> cvIndex();
    // True when a row of the table lists no sample.
    bool hasEmptySegment() const;
    // The largest and smallest sample count of the table; -1 without rows.
    int maxSamplesInSegment() const;
    int minSamplesInSegment() const;

    QComboBox* methodCombo() const { return m_methodCombo; }
    QSpinBox* segmentSpin() const { return m_segSpin; }
    QSpinBox* samplesPerSegmentSpin() const { return m_samplesPerSegSpin; }
    QSpinBox* startSpin() const { return m_startSpin; }
    QTableWidget* table() const { return m_table; }
    QLineEdit* sampleEdit() const { return m_sampleEdit; }
    QLineEdit* notFoundEdit() const { return m_notFoundEdit; }
    QPushButton* selectButton() const { return m_selectBtn; }

signals:
    // Whether every sample lies in a segment.
    void completeChanged(bool complete);
    // The segments of the table changed (their sizes bound the number of
    // latent variables).
    void segmentsChanged();

private slots:
    void setSamplesPerSegValue(int segments);
    void setSegValue(int samplesPerSegment);
    void showTable();
    void showDefineRowRangeDlg();
    void readCurrentRow(int currentRow);
    void writeCurrentRow();

private:
    void buildUi();
    void fillFromVector(const arma::Col<unsigned int>& index);
    void resizeCustomRows();
    // The samples placed in other rows than the current one leave them.
    void takeFromOtherRows();
    void updateCounts();
    void updateNotFound();
    QString listText(int row) const;
    void setCell(int row, int column, const QString& text);

    int m_n = 0;
    int m_currentRow = -1;
    arma::Col<unsigned int> m_cvIndex;
    // The division a custom command held.
    arma::Col<unsigned int> m_customIndex;
    std::function<KVB::Interfaces::NodeMatrix*()> m_matrixSource;

    QComboBox* m_methodCombo = nullptr;
    QSpinBox* m_startSpin = nullptr;
    QSpinBox* m_segSpin = nullptr;
    QSpinBox* m_samplesPerSegSpin = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_sampleEdit = nullptr;
    QPushButton* m_selectBtn = nullptr;
    QLabel* m_notFoundLabel = nullptr;
    QLineEdit* m_notFoundEdit = nullptr;
};
