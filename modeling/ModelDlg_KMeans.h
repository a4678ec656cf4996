#pragma once

#include "modeling/ModelBaseDialog.h"

class DistanceMeasureCombo;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QRegularExpressionValidator;
class QSpinBox;
class QTableWidget;

// Sets up a K-means clustering: number of clusters, distance measure,
// over-clustering, empty clusters, optimised starts (running times on a
// share of the samples) or starting clusters typed as sample lists, and
// the iteration limit. Uses neither y nor cross-validation.
class ModelDlg_KMeans : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_KMeans(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
    ~ModelDlg_KMeans() override;

    int getClassNumber() const;
    int getMaxIterations() const;
    double getOverClustering() const;
    bool isInitialCentroidGuess() const;
    // One row per cluster: the mean of the training samples listed for it;
    // empty unless "Initial Clustering Samples" is checked.
    arma::mat getInitialCentroids();
    bool isAllowEmptyClusters() const;
    bool isRefinedStart() const;
    int getRunningTimes() const;
    // The share of samples, a fraction (the box shows percent).
    double getPercentage() const;
    int getDistanceType() const;
    int getPValue() const;
    KVB::Interfaces::NodeCommandModel* createCommand() override;

    QSpinBox* classSpin() const { return m_classSpin; }
    DistanceMeasureCombo* distanceCombo() const { return m_distance; }
    QDoubleSpinBox* overClusteringSpin() const { return m_overSpin; }
    QDoubleSpinBox* percentageSpin() const { return m_percentSpin; }
    QCheckBox* refinedStartCheck() const { return m_refined; }
    QCheckBox* initialGuessCheck() const { return m_initialGuess; }
    QTableWidget* initialTable() const { return m_table; }
    // The sample-list editor of a row of the initial-sample table.
    QLineEdit* initialEdit(int row) const;

private slots:
    void setParaDefaultValue() override;
    void changeLayout();
    void showTableInitCentroids();
    void selfDoWhenMatChanged();
    void selfShowDefineRowRangeDlg();
    void checkLineEditContents();
    void enableOrDisableTableInitCentroids();
    void on_pushButton_OK_clicked() override;
    bool checkParaValidity();
    void on_checkBox_refinedStart_stateChanged();
    void on_checkBox_initialCentroidGuess_stateChanged();

private:
    int rowOfCellWidget(const QWidget* w) const;

    QGridLayout* m_grid = nullptr;
    QLabel* m_classLabel = nullptr;
    QSpinBox* m_classSpin = nullptr;
    QLabel* m_distanceLabel = nullptr;
    DistanceMeasureCombo* m_distance = nullptr;
    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pSpin = nullptr;
    QLabel* m_overLabel = nullptr;
    QDoubleSpinBox* m_overSpin = nullptr;
    QCheckBox* m_allowEmpty = nullptr;
    QCheckBox* m_refined = nullptr;
    QLabel* m_runningLabel = nullptr;
    QSpinBox* m_runningSpin = nullptr;
    QLabel* m_percentLabel = nullptr;
    QDoubleSpinBox* m_percentSpin = nullptr;
    QSpinBox* m_iterSpin = nullptr;
    QCheckBox* m_initialGuess = nullptr;
    QTableWidget* m_table = nullptr;
    QRegularExpressionValidator* m_validator = nullptr;
};
