#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <armadillo>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QwtPlot;
class QwtPlotZoomerEx;
class ReaderWaitDialog;

// Picks one variable of a MATLAB file and previews it: the variables are
// listed in a combo box, the chosen one is read as a matrix of doubles
// (optionally transposed) and each of its columns is drawn as a curve. The
// caller reads the matrix with getMatrix() once the dialog was accepted.
class LoadingMatlabDlg : public QDialog
{
    Q_OBJECT
public:
    explicit LoadingMatlabDlg(QString fileName, QWidget* parent = nullptr);
    ~LoadingMatlabDlg() override;

    // The variable last read, after any transposition.
    arma::mat getMatrix() const { return m_data; }

    // Does not open when the user cancelled the listing of the variables:
    // Rejected at once.
    int exec() override;

    // The look of the small preview plots: white boxed canvas aligned to the
    // scales, gray dotted grid, a zoomer (returned in zoomer), a panner on
    // Ctrl + left button and a magnifier.
    static void SetPlotProperty(QwtPlot* qwtPlot, QwtPlotZoomerEx*& zoomer);

private slots:
    void on_comboBox_VarName_currentIndexChanged(const QString& name);
    void on_checkBox_Trans_stateChanged(int state);
    void on_pushbut_LoadData_clicked();
    void initMatVar();
    void ReplotGraph();

private:
    QString m_fileName;
    arma::mat m_data;
    // The entry whose variable m_data holds; the user cancelled the listing.
    int m_shown = -1;
    bool m_cancelled = false;
    // The wait for the reader of MATLAB 7.3 files, which the user may cancel.
    ReaderWaitDialog* m_readerWait = nullptr;
    QList<QColor> m_colors;

    QwtPlot* m_qwtPlot = nullptr;
    QwtPlotZoomerEx* m_zoomer = nullptr;
    QLabel* m_label_VarName = nullptr;
    QComboBox* m_comboBox_VarName = nullptr;
    QCheckBox* m_checkBox_Trans = nullptr;
    QPushButton* m_pushbut_LoadData = nullptr;
};
