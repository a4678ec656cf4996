#pragma once

#include <QVector>
#include <QWidget>

#include <armadillo>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// The cross-validation set-up of one model or variable-selection command:
// the kind of division (0 leave-one-out, 1 random, 2 systematic 112233,
// 3 systematic 123123, 4 custom), the number of segments, and a table with
// one row per segment listing its samples (1-based, ascending, joined by
// ","). In the custom kind the user edits the list of the current segment;
// a sample belongs to one segment only, and samples placed in none are shown
// below the table.
//
// The holder emits matChanged on the page whenever its training matrix
// changes (and once after creating it), follows enableOKApplyBtnSignal with
// its OK and Apply buttons, and on running reads cvType(), segmentCount()
// and getCVIndex(). The page holds pointers to the matrix and the command,
// never owns them.
class ValidationTabPage : public QWidget
{
    Q_OBJECT
public:
    // command: a model or variable-selection command node; its kind and
    // number of segments are the page's starting settings.
    ValidationTabPage(KVB::Interfaces::NodeMatrix* matrix, QObject* command, QWidget* parent = nullptr);

    // The segment of every sample (entry i for sample i + 1).
    arma::Col<unsigned int> getCVIndex();
    // False while a segment of the table lists no sample.
    bool isTableComplete();

    // The kind of division (the method list's index) and the number of
    // segments, which the holder hands to the command.
    int cvType() const;
    int segmentCount() const;

signals:
    void writeCol3Succ();
    void updateNotFoundLineEditSignal();
    void matChanged(KVB::Interfaces::NodeMatrix* newNodeMatrix);
    void enableOKApplyBtnSignal(bool enable);

private slots:
    void showTable(int);
    void setSamplesPerSegValue(int segments);
    void setSegValue(int samplesPerSegment);
    void readCol3ToLineEdit(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void showDefineRowRangeDlg(bool);
    void writeLineEditToCol3();
    void updateNotFoundLineEdit();
    void updateWholeTableWiget();
    void doWhenSamplesNotFoundLineEditTextChanged();
    void doWhenMatChanged(KVB::Interfaces::NodeMatrix* newNodeMatrix);

private:
    void buildWidgets();
    void connectShowTable();
    void disconnectShowTable();
    // Kind and number of segments from the command, when it takes a
    // cross-validation: a model command whose kind does, or one of the ten
    // variable selections that take the batch's.
    void takeCommandSettings();
    void setCustomEditingEnabled(bool enabled);
    // The table from the library's division for the current kind.
    void refreshFromDivision();
    // The sample numbers of a list text that lie in 1..n, in the order
    // written (repetitions kept).
    QVector<int> readList(const QString& text) const;
    QString listText(int row) const;
    void setListText(int row, const QString& text);

    QObject* m_command = nullptr;
    KVB::Interfaces::NodeMatrix* m_matrix = nullptr;
    int m_n = 0;
    int m_currentRow = -1;
    arma::Col<unsigned int> m_cvIndex;

    QComboBox* m_methodCombo = nullptr;
    QSpinBox* m_segSpin = nullptr;
    QSpinBox* m_samplesPerSegSpin = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_currentSegEdit = nullptr;
    QPushButton* m_selectBtn = nullptr;
    QLineEdit* m_notFoundEdit = nullptr;
};
