#pragma once

#include <QDialog>
#include <QStandardItemModel>

#include "modeling/SvmGridSetup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace KVB {
namespace SVM {
struct SVC_GridSearch;
}
}

// The search of a logarithmic grid of C (nu for the nu types) and gamma by
// cross-validation: the bounds and levels of both axes, the score of every
// grid point in a table (one row per gamma, one column per C), the best
// point marked on request and handed back to the SVM panel that opened it.
//
// Start copies the data and runs the search off the GUI thread behind the
// runner's progress window, whose Cancel stops it. Bounds take numbers only;
// bounds typed in reverse are swapped; a failed search says why. A grid
// point some of whose trainings libsvm stopped at its iteration limit is
// shown on a light orange background with a tip that says so (the runner's
// messages name those points).
class GridSearchBaseDialog : public QDialog
{
    Q_OBJECT
public:
    GridSearchBaseDialog(const SvmGridSetup& setup, QWidget* parent = nullptr);
    ~GridSearchBaseDialog() override;

    QLineEdit* gammaStartEdit() const { return m_gammaStart; }
    QLineEdit* gammaEndEdit() const { return m_gammaEnd; }
    QSpinBox* gammaLevelsSpin() const { return m_gammaLevels; }
    QLineEdit* cStartEdit() const { return m_cStart; }
    QLineEdit* cEndEdit() const { return m_cEnd; }
    QSpinBox* cLevelsSpin() const { return m_cLevels; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* bestButton() const { return m_bestButton; }
    QPushButton* useButton() const { return m_useButton; }
    QTableView* resultView() const { return m_view; }
    QStandardItemModel* resultModel() { return &m_resultModel; }
    double bestC() const { return m_bestC; }
    double bestGamma() const { return m_bestGamma; }

signals:
    void setValueOfC_Signal(double C);
    void setValueOfGamma_Signal(double gamma);

protected slots:
    virtual void on_pushButton_Start_clicked() = 0;
    virtual void on_pushButton_Best_clicked() = 0;
    virtual void on_pushButton_Use_clicked() = 0;

protected:
    // The search of Start; regression scores are the validation RMSE,
    // classification scores the accuracy in %.
    void runSearch(bool regression);
    // Colours the best cell.
    void markBest();
    // Sends the best C, then the best gamma.
    void useBest();

    QLabel* m_cLabel = nullptr;
    SvmGridSetup m_setup;
    QStandardItemModel m_resultModel;
    double m_bestC = 0;
    double m_bestGamma = 0;
    double m_bestCIndex = 0;
    double m_bestGammaIndex = 0;

private:
    void buildUi();
    void fillTable(const KVB::SVM::SVC_GridSearch& result, bool regression);
    // The value of a bound field ("" reads 0); false when it is no number.
    bool readBound(QLineEdit* edit, double& value);

    QLineEdit* m_gammaStart = nullptr;
    QLineEdit* m_gammaEnd = nullptr;
    QSpinBox* m_gammaLevels = nullptr;
    QLineEdit* m_cStart = nullptr;
    QLineEdit* m_cEnd = nullptr;
    QSpinBox* m_cLevels = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_bestButton = nullptr;
    QPushButton* m_useButton = nullptr;
    QTableView* m_view = nullptr;
};
