#pragma once

#include <QColor>
#include <QDialog>
#include <QModelIndex>
#include <QRectF>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

#include <memory>

class PreviewSpectra;
class QAbstractItemModel;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeView;
class QwtPlot;
class QwtPlotZoomerEx;

namespace KVB {
namespace Interfaces {
class Msg;
class NodeBase;
class NodeCommandPretreat;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The base of the dialogs that apply one pretreatment to data chosen from
// the project: the project tree and the chosen list, the method's panel, the
// run of the command on a copy of the input, the previews of the original
// and the processed data (zoomed together), and adding the result to the
// project on OK. A subclass supplies its command and panel, calculate(),
// the adjustment of the panel to the chosen data and the defaults.
//
// A result is held only while it was computed from the current data and
// parameters: a failed run drops the held result, so OK never adds the
// result of an earlier run. OK computes when needed and, when there is no
// result, shows why and leaves the dialog open.
class PretreatBaseDialog : public QDialog
{
    Q_OBJECT
public:
    PretreatBaseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);
    ~PretreatBaseDialog() override;

    QSize sizeHint() const override;

    void setTreeViewCurrentIndex(const QModelIndex& index);
    // The held result renamed to the input's name, computing first when it
    // is not current; null without one. The dialog keeps ownership.
    KVB::Interfaces::NodeMatrix* getResultMatrix();

    // For tests and the launchers.
    QTreeView* treeView() const { return m_treeView; }
    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* removeButton() const { return m_removeBtn; }
    QPushButton* defaultButton() const { return m_defaultBtn; }
    QCheckBox* previewCheck() const { return m_previewCheck; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QwtPlot* originalPlot() const { return m_plotOrigin; }
    QwtPlot* processedPlot() const { return m_plotTransform; }
    QwtPlotZoomerEx* originalZoomer() const { return m_zoomOrigin; }
    QwtPlotZoomerEx* processedZoomer() const { return m_zoomTransform; }
    QWidget* parameterWidget() const { return m_paramWidget; }
    KVB::Interfaces::NodeMatrix* inputMatrix() const { return m_input; }
    KVB::Interfaces::NodeMatrix* heldResult() const { return m_result; }
    const QStringList& chosenGUIDs() const { return m_chosen; }

signals:
    void matChanged();
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

public slots:
    virtual void addMatrix(bool);

private slots:
    void deleteMatrix(bool);
    void updateOriginZoom(const QRectF& rect);
    void updateTransformZoom(const QRectF& rect);
    void hideThePlot();

protected slots:
    virtual void enableOrDisableAddBtn();
    void doWhenParaOrMatChanged();
    void preViewYesOrNo(int state);
    virtual void selfDoWhenMatChanged() = 0;
    virtual void setParaDefaultValue() = 0;
    virtual void doThisAfterPressOK();
    // "Calculation Failed", with the command's reason under it when it gave one.
    void popFailedMessage(const QString& reason = QString());

protected:
    virtual bool appendResultToProject();
    virtual void calculate() = 0;

    void buildLayout(QWidget* parameterWidget);
    bool prepareInputMatrix();
    bool runCommand(KVB::Interfaces::NodeMatrix* input, KVB::Interfaces::NodeCommandPretreat* command,
                    const QStringList& yNames);
    // The chosen data as the project holds them (the first entry; a set's
    // record of methods is its matrix's), else the prepared input.
    const KVB::Interfaces::NodeBase* chosenSource() const;
    bool countVariables(int& n);
    bool countSamplesAndYTitles(int& n, QVector<QString>& yTitles);
    // The base pattern of calculate(): returns false when nothing is to be
    // run (no change or no input).
    bool readyToCalculate();
    // What a subclass does after runCommand.
    void finishCalculation(bool ok);

    bool m_resultCurrent = false;
    bool m_needsCalculation = false;
    bool m_originStale = false;
    // The chosen entries whose data the original preview shows: a new
    // run of the same data leaves that preview as it is.
    QStringList m_originDrawnFor;
    bool m_transformStale = false;
    bool m_lastRunFailed = true;
    QVector<QColor> m_colors;
    QVector<QString> m_yTitles;
    int m_sampleCount = 0;
    int m_variableCount = 0;
    QStringList m_chosen;
    QTreeView* m_treeView = nullptr;
    QAbstractItemModel* m_treeModel = nullptr;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QGroupBox* m_groupOrigin = nullptr;
    QGroupBox* m_groupTransform = nullptr;
    QCheckBox* m_previewCheck = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QwtPlot* m_plotOrigin = nullptr;
    QwtPlot* m_plotTransform = nullptr;
    QwtPlotZoomerEx* m_zoomOrigin = nullptr;
    QwtPlotZoomerEx* m_zoomTransform = nullptr;
    QTabWidget* m_tabs = nullptr;
    QGridLayout* m_pageGrid = nullptr;
    QWidget* m_paramWidget = nullptr;
    bool m_inputOwned = false;
    bool m_resultOwned = true;
    KVB::Interfaces::NodeMatrix* m_input = nullptr;
    KVB::Interfaces::NodeMatrix* m_result = nullptr;

private:
    // The values each preview's curves read (see drawPreviewCurves).
    std::shared_ptr<PreviewSpectra> m_originSpectra;
    std::shared_ptr<PreviewSpectra> m_transformSpectra;

    void showPreviews(int state);
    void drawPreviewCurves(const KVB::Interfaces::NodeMatrix* matrix, QwtPlot* plot, QwtPlotZoomerEx* zoomer);
    QwtPlot* makePlot(QGroupBox* box, int minHeight, QwtPlotZoomerEx*& zoomer);
    void dropResult();
};
