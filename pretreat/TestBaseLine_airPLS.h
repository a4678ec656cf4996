#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <armadillo>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;
class QwtPlot;
class QwtPlotZoomerEx;

// Developer dialog for trying airPLS baseline removal on the spectra of a
// MATLAB variable (one spectrum per column), outside any project. Every
// parameter change recomputes; the plot shows, for the checked spectra, the
// originals, their baselines and the corrected curves.
class TestBaseLine_airPLS : public QDialog
{
    Q_OBJECT
public:
    explicit TestBaseLine_airPLS(QWidget* parent = nullptr);
    ~TestBaseLine_airPLS() override;

protected:
    // Asks for the MATLAB file to load, starting in startFolder; an empty
    // name when nothing was chosen.
    virtual QString askForFile(const QString& startFolder);

private slots:
    void on_listWidget_spList_itemChanged(QListWidgetItem* item);
    void on_checkBox_ShowAllSP_stateChanged(int state);
    void on_checkBox_ShowOriginal_stateChanged(int state);
    void on_checkBox_ShowBaseLine_stateChanged(int state);
    void on_checkBox_ShowResult_stateChanged(int state);
    void on_pushbut_LoadData_clicked();
    void on_pushbut_Advance_clicked();
    void on_spinBox_Lambda_valueChanged(int value);
    void on_spinBox_NoiseLever_valueChanged(double value);
    void on_lineEdit_NoiseLever_textChanged(const QString& text);
    void on_lineEdit_WEP_textChanged(const QString& text);
    void on_lineEdit_P_textChanged(const QString& text);
    void on_spinBox_DiffOrder_valueChanged(int value);
    void on_spinBox_MaxIter_valueChanged(int value);

private:
    void applyAdvanced();
    void recompute();
    void redraw();
    void addCurve(const arma::mat& values, arma::uword column, const QColor& color);
    bool isSpectrumChecked(arma::uword column) const;

    arma::mat m_data;
    arma::mat m_baseline;
    arma::mat m_result;
    QList<QColor> m_colors;
    bool m_advanceShown = false;
    int m_lastAllState = Qt::Unchecked;
    QwtPlotZoomerEx* m_zoomer = nullptr;

    QwtPlot* m_qwtPlot = nullptr;
    QPushButton* m_pushbut_Advance = nullptr;
    QPushButton* m_pushbut_LoadData = nullptr;
    QLabel* m_label_Lambda = nullptr;
    QSpinBox* m_spinBox_Lambda = nullptr;
    QLabel* m_label_Noise = nullptr;
    QLineEdit* m_lineEdit_NoiseLever = nullptr;
    QLabel* m_label_WEP = nullptr;
    QLineEdit* m_lineEdit_WEP = nullptr;
    QLabel* m_label_P = nullptr;
    QLineEdit* m_lineEdit_P = nullptr;
    QLabel* m_label_DiffOrder = nullptr;
    QSpinBox* m_spinBox_DiffOrder = nullptr;
    QLabel* m_label_MaxIter = nullptr;
    QSpinBox* m_spinBox_MaxIter = nullptr;
    QCheckBox* m_checkBox_ShowOriginal = nullptr;
    QCheckBox* m_checkBox_ShowBaseLine = nullptr;
    QCheckBox* m_checkBox_ShowResult = nullptr;
    QCheckBox* m_checkBox_ShowAllSP = nullptr;
    QListWidget* m_listWidget_spList = nullptr;

    QVBoxLayout* m_leftLayout = nullptr;
    QHBoxLayout* m_firstRow = nullptr;
    QHBoxLayout* m_secondRow = nullptr;   // owned by the dialog while it is out of the left column
    QList<QWidget*> m_secondRowWidgets;

    // Folder of the last file chosen in any instance, for the whole process.
    static QString s_lastFolder;
};
