#pragma once

#include <armadillo>

#include <QCoreApplication>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "varsel/frame/VarSelectCrossValidation.h"
#include "varsel/frame/VarSelectForcedLists.h"
#include "varsel/frame/VarSelectResultPlot.h"
#include "varsel/frame/VarSelectResultTable.h"
#include "varsel/frame/VarSelectRunner.h"

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QWidget;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class Msg;
class NodeBatchTreatment;
class NodeCommandVarSel;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// What the variable-selection dialog (VarSelectBaseDialog) and the workflow
// pane (VarSelectBaseWidget) share: the widgets around a method's parameter
// panel, the cross-validation page with its sample table, the forced
// variable lists, the result plot and table, and the run of a method in the
// background runner. Both twins derive from QDialog or QWidget first and from
// this class second, so a method written once as a template over the twin
// sees the same members and operations on either.
//
// The twins answer the hooks at the end (their widget, their data, their
// signals); everything else is done here once. The frame keeps the widgets
// and the flags and hands the work to its parts: the builder
// (VarSelectFrameBuilder), the cross-validation page
// (VarSelectCrossValidation), the forced lists (VarSelectForcedLists), the
// result plot (VarSelectResultPlot) and table (VarSelectResultTable), and
// the run (VarSelectRunner). Its operations below forward to them.
class VarSelectFrameCore
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    using NodeCommandVarSel = KVB::Interfaces::NodeCommandVarSel;
    using NodeMatrix = KVB::Interfaces::NodeMatrix;
    using IndexVector = arma::Col<unsigned int>;

    VarSelectFrameCore() = default;
    virtual ~VarSelectFrameCore();
    VarSelectFrameCore(const VarSelectFrameCore&) = delete;
    VarSelectFrameCore& operator=(const VarSelectFrameCore&) = delete;

    // ------------------------------------------------------------ layout
    // Re-lays the result group (plot beside the table, or the table alone)
    // and the threshold row (threshold and maximum count, or the maximum
    // count alone).
    void layoutResultArea(bool showPlot, bool showThreshold);

    // ------------------------------------------------------------ data
    // Sample and variable count of the current data; false when there is
    // none (then the count is 0).
    virtual bool getSampleCount(int& n) = 0;
    virtual bool getVariableCount(int& p) = 0;
    // The smaller of the two counts, -1 when either is unknown.
    int getComponentBound();
    // The y names a run receives.
    virtual QStringList getYNames() = 0;
    virtual bool hasNoData() = 0;
    // The largest "Number of Samples" of the sample table, -1 without rows.
    int maxSamplesInSegment() const;

    // Centring and scaling codes of the current entries, and the entry of a
    // code (-1 none; centring 0 mean, 1 median, 2 minimum; scaling 0 square
    // standard deviation, 1 standard deviation, 2 interquartile range).
    virtual int currentCenterMethod();
    virtual int currentScaleMethod();
    virtual void selectCenterMethod(int code);
    virtual void selectScaleMethod(int code);

    // ------------------------------------------------------------ cross-validation
    // Kind codes 1 .. 4 select their entry, anything else leave-one-out.
    void selectCVType(int kind);
    int currentCVType() const;
    // The per-sample segment (0-based) a run receives.
    IndexVector currentCVIndex();
    // Lists a segment vector (one 0-based segment per sample) in the sample
    // table, one row per segment in ascending order.
    void showSegments(const IndexVector& segments);
    // True when every row of the sample table lists samples; otherwise warns
    // "Please Check the Sample Table for Cross-validation." and is false.
    bool checkSampleTable();

    // ------------------------------------------------------------ forced lists
    // 0-based, ascending, without repeats, below the variable count.
    IndexVector forceIncludeIndices();
    IndexVector forceExcludeIndices();
    // setParm0 with the threshold, the maximum count and both lists.
    void writeFixedParameters(NodeCommandVarSel* command);

    // ------------------------------------------------------------ result
    // The plot of a value matrix (one row per curve, one column per
    // variable, noise columns last); oneSided draws the threshold above zero
    // only. These are the three steps of drawing a result; drawResult and
    // redrawSelection below chain them with the table.
    void initResultPlot(const arma::mat& values, QwtPlot* plot, bool oneSided);
    void drawThresholdLines(const arma::mat& values, QwtPlot* plot, double threshold, bool oneSided);
    void drawVariableStates(const arma::mat& values, QwtPlot* plot, NodeCommandVarSel* command);
    void fillResultTable(const arma::mat& values, NodeCommandVarSel* command);
    void fillResultTableNoValue(NodeCommandVarSel* command);
    // The two-column table of the methods without a value per variable:
    // "Value" is taken out, "State" becomes column 1 and stretches. The sort
    // above serves it as it is.
    void dropValueColumn();
    virtual void resetResultSort();
    virtual void changeSort(int column);
    // A compute's drawing: plot, threshold lines, marks, table.
    void drawResult(const arma::mat& values, NodeCommandVarSel* command, bool oneSided);
    // A re-selection's drawing: threshold lines, marks, table; the plot is
    // replotted last so no stale mark stays on screen.
    void redrawSelection(const arma::mat& values, NodeCommandVarSel* command, bool oneSided);
    // The common re-selection: while a result is shown, writes the fixed
    // values into the command, selects again and redraws. True when redrawn.
    bool reselect(NodeCommandVarSel* command, const arma::mat& values, bool oneSided);

    // ------------------------------------------------------------ compute and apply
    // The common steps of a compute: resolves the data, makes the working
    // copy, calls fillCommand (setParm0 and the method's setParm), runs the
    // batch node on the copy in the background runner with getYNames(),
    // tells "Calculation Failed" on a failure and releases the copy. Returns
    // the runner's code, -1 when nothing ran.
    int runSelection(std::function<void()> fillCommand);
    // Information box "Calculation Failed".
    // "Calculation Failed", with the reasons the method gave, when it gave
    // any, under it.
    void showCalculationFailed(const QString& reason = QString());
    // The copy a run or an apply works on; null when none can be made.
    static NodeMatrix* makeWorkingCopy(NodeMatrix* source);
    // True after a run failed, until a run succeeds: the result on screen
    // is not of the current parameters.
    bool lastRunFailed() const;

    // ------------------------------------------------------------ widgets
    // Made by setupFrame; children of the twin.
    QGroupBox* paraGroupBox = nullptr;
    QGroupBox* fixedParaGroupBox = nullptr;
    QGroupBox* resultGroupBox = nullptr;
    QTabWidget* tabWidget = nullptr;
    QDoubleSpinBox* thresholdSpinBox = nullptr;
    QSpinBox* maxVarNumSpinBox = nullptr;
    QSpinBox* maxPCSpinBox = nullptr;
    QComboBox* centerComboBox = nullptr;
    QComboBox* scaleComboBox = nullptr;
    QComboBox* cvTypeComboBox = nullptr;
    QSpinBox* segNumSpinBox = nullptr;
    QSpinBox* samplesPerSegSpinBox = nullptr;
    QLineEdit* includeLineEdit = nullptr;
    QLineEdit* excludeLineEdit = nullptr;
    QPushButton* includeSelectBtn = nullptr;
    QPushButton* excludeSelectBtn = nullptr;
    QwtPlot* resultPlot = nullptr;
    QTableWidget* resultTable = nullptr;
    QTableWidget* sampleTable = nullptr;
    QLineEdit* segmentLineEdit = nullptr;
    QPushButton* segmentSelectBtn = nullptr;
    QLineEdit* notFoundLineEdit = nullptr;
    QPushButton* computeBtn = nullptr;
    QPushButton* okBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    QPushButton* defaultParaBtn = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QLabel* maxPCLabel = nullptr;
    QLabel* thresholdLabel = nullptr;
    QLabel* maxVarNumLabel = nullptr;
    QLabel* centerLabel = nullptr;
    QLabel* scaleLabel = nullptr;

    // ------------------------------------------------------------ state
    bool resultShown = false;
    bool secondResult = false;
    // Owned by the dialog's method (made in its constructor), the workflow
    // step's in a pane.
    KVB::Interfaces::NodeBatchTreatment* batchNode = nullptr;
    // Variable number (1-based) -> "Selected" or "Included by Force".
    QMap<int, QString> variableStates;

    // ------------------------------------------------------------ frame slots
    // Connected by the builder; public so the twins and tests reach them.
    void doWhenMatChanged();
    void updateRangeOfMaxPC();
    void setSamplesPerSegValue(int segments);
    void setSegValue(int perSegment);
    void showTable(bool fromSpinBox);
    void findValOfThirdCol();
    void readCol3ToLineEdit();
    void writeLineEditToCol3();
    void updateWholeTableWiget();
    void updateNotFoundLineEdit();
    void showDefineRowRangeDlg();
    void showDefineColRangeDlgInclude();
    void showDefineColRangeDlgExclude();
    void checkLineEditIncludeContents();
    void checkLineEditExcludeContents();
    // The checks of the Run button, then saveOtherPara and the compute.
    void on_computeBtn_clicked_base();

    // The operations the methods bring (slots of the twins).
    virtual void on_computeBtn_clicked() = 0;
    virtual void on_okBtn_clicked() = 0;
    virtual void doWhenFixedParaChanged() = 0;
    virtual void saveOtherPara() = 0;
    virtual bool isOtherParaChanged() = 0;
    virtual void selfDoWhenMatChanged() = 0;
    virtual void setParaDefaultValue() = 0;
    virtual void applySelection(NodeCommandVarSel* command);

protected:
    // The builder's common part; the twins' setupFrame calls it.
    void buildFrame(QWidget* panel);

    // ------------------------------------------------------------ hooks
    virtual QWidget* frameWidget() = 0;
    virtual bool isPaneFrame() const = 0;
    // The matrix a run, an apply or a range dialog works on; null when none.
    virtual NodeMatrix* resolveWorkingMatrix() = 0;
    // True in a pane of a validation or prediction project.
    virtual bool isLockedProject() const { return false; }
    virtual void emitMatChanged() = 0;
    virtual void emitFixedParaChanged() = 0;
    virtual void emitUpdateRangeOfMaxPC() = 0;
    virtual void emitWriteCol3Succ() = 0;
    virtual void emitUpdateNotFoundLineEdit() = 0;
    // The dialog lists the y titles of new data for the user to choose.
    virtual void refreshYChoices() {}
    // The dialog's check of the chosen y before a run; false stops it.
    virtual bool checkYChosen() { return true; }

    // Pieces of the layout the twins arrange differently.
    QGridLayout* paraGridLayout = nullptr;
    QGridLayout* fixedGridLayout = nullptr;
    QGridLayout* resultGridLayout = nullptr;
    QSplitter* resultSplitter = nullptr;
    QWidget* cvPage = nullptr;
    // Names of the y columns of the data, refreshed by getSampleCount.
    QVector<QString> yTitles;

private:
    friend class VarSelectFrameBuilder;
    friend class VarSelectCrossValidation;
    friend class VarSelectForcedLists;
    friend class VarSelectResultPlot;
    friend class VarSelectResultTable;
    friend class VarSelectRunner;

    VarSelectCrossValidation m_crossValidation{*this};
    VarSelectForcedLists m_forcedLists{*this};
    VarSelectResultPlot m_resultPlot{*this};
    VarSelectResultTable m_resultTable{*this};
    VarSelectRunner m_runner{*this};
};
