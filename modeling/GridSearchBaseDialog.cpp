/*
 * Runs a cross-validated search over a log10 grid of C and gamma and shows the scores in a table.
 * A subclass answers the three buttons by calling runSearch(), markBest() and useBest().
 * runSearch() reads the bounds, fills a job, runs it behind a modal runner, then stores the best
 * point and fills the table. The other two work from that stored point, so their buttons are
 * enabled only after a successful search.
 */
#include "modeling/GridSearchBaseDialog.h"

#include <cmath>
#include <utility>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>

#include "algorithms/svm/Svm.h"
#include "modeling/GridSearchRunner.h"
#include "modeling/SvmGridJob.h"

namespace {

// The background of a grid point libsvm stopped short of its optimum at.
const QColor kLimitedCell(255, 204, 153);

} // namespace

GridSearchBaseDialog::GridSearchBaseDialog(const SvmGridSetup& setup, QWidget* parent)
    : QDialog(parent), m_setup(setup)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Grid Search"));
    resize(725, 320);
    buildUi();
    // The slots are pure virtual here; the lambdas call them at click time, when the subclass is
    // fully constructed. buildUi() must come first because it creates the buttons.
    connect(m_startButton, &QPushButton::clicked, this, [this] { on_pushButton_Start_clicked(); });
    connect(m_bestButton, &QPushButton::clicked, this, [this] { on_pushButton_Best_clicked(); });
    connect(m_useButton, &QPushButton::clicked, this, [this] { on_pushButton_Use_clicked(); });
}

GridSearchBaseDialog::~GridSearchBaseDialog() = default;

void GridSearchBaseDialog::buildUi()
{
    // Log10 bounds: an optional minus, up to two digits, up to three decimals.
    const QRegularExpression bound(QStringLiteral("^-?[0-9]{1,2}(\\.[0-9]{1,3})?$"));
    auto makeEdit = [&](const QString& text) {
        auto* e = new QLineEdit(text);
        // The validator restrains typing only, and unfinished input such as "-" can stay in the
        // field, so readBound() checks the text again.
        e->setValidator(new QRegularExpressionValidator(bound, e));
        return e;
    };
    m_gammaStart = makeEdit(QStringLiteral("-2"));
    m_gammaEnd = makeEdit(QStringLiteral("2"));
    m_cStart = makeEdit(QStringLiteral("-2"));
    m_cEnd = makeEdit(QStringLiteral("2"));
    m_gammaLevels = new QSpinBox;
    m_cLevels = new QSpinBox;
    // The minimum of 2 also keeps the divisor levels - 1 in runSearch() above zero.
    for (QSpinBox* s : {m_gammaLevels, m_cLevels}) {
        // The library's limit of levels per axis.
        s->setRange(2, 1000);
        s->setValue(5);
    }
    m_startButton = new QPushButton(tr("Start"));
    m_bestButton = new QPushButton(tr("Find Best"));
    m_useButton = new QPushButton(tr("Use Setting"));
    // Otherwise pressing Enter in a bound field could click one of these buttons.
    for (QPushButton* b : {m_startButton, m_bestButton, m_useButton})
        b->setAutoDefault(false);
    m_bestButton->setEnabled(false);
    m_useButton->setEnabled(false);

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(tr("Start")), 0, 1);
    inputs->addWidget(new QLabel(tr("End")), 0, 2);
    inputs->addWidget(new QLabel(tr("Levels")), 0, 3);
    inputs->addWidget(new QLabel(tr("Log10(Gamma)")), 1, 0);
    inputs->addWidget(m_gammaStart, 1, 1);
    inputs->addWidget(m_gammaEnd, 1, 2);
    inputs->addWidget(m_gammaLevels, 1, 3);
    m_cLabel = new QLabel(tr("Log10(C)"));
    inputs->addWidget(m_cLabel, 2, 0);
    inputs->addWidget(m_cStart, 2, 1);
    inputs->addWidget(m_cEnd, 2, 2);
    inputs->addWidget(m_cLevels, 2, 3);
    inputs->addWidget(m_startButton, 1, 4, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_bestButton);
    buttons->addWidget(m_useButton);

    // An empty grid of the size the default 5 levels give: 5 + 2 header rows and columns.
    m_resultModel.setRowCount(7);
    m_resultModel.setColumnCount(7);
    m_view = new QTableView;
    m_view->setModel(&m_resultModel);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(25);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0);
    grid->setRowStretch(0, 1);
    grid->addLayout(inputs, 1, 0);
    grid->addLayout(buttons, 2, 0);
}

// An empty field is rewritten as "0", so the user sees the value that is used.
bool GridSearchBaseDialog::readBound(QLineEdit* edit, double& value)
{
    QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        edit->setText(text);
    }
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

void GridSearchBaseDialog::runSearch(bool regression)
{
    // Cleared before any check, so that an early return leaves no old table or best point to act
    // on.
    m_bestButton->setEnabled(false);
    m_useButton->setEnabled(false);
    m_resultModel.clear();

    double cStart = 0, cEnd = 0, gammaStart = 0, gammaEnd = 0;
    if (!readBound(m_cStart, cStart) || !readBound(m_cEnd, cEnd) || !readBound(m_gammaStart, gammaStart)
        || !readBound(m_gammaEnd, gammaEnd)) {
        QMessageBox::warning(this, tr("Warning!"), tr("The start and end of both axes must be numbers."));
        return;
    }
    // Bounds typed in reverse: the axis runs from the smaller to the larger.
    if (cStart > cEnd) {
        // The texts are swapped along with the values, so the fields keep showing the axis that is
        // searched.
        std::swap(cStart, cEnd);
        const QString t = m_cStart->text();
        m_cStart->setText(m_cEnd->text());
        m_cEnd->setText(t);
    }
    if (gammaStart > gammaEnd) {
        std::swap(gammaStart, gammaEnd);
        const QString t = m_gammaStart->text();
        m_gammaStart->setText(m_gammaEnd->text());
        m_gammaEnd->setText(t);
    }

    SvmGridJob job;
    QString error;
    if (!job.prepare(m_setup, regression, error)) {
        QMessageBox::warning(this, tr("Warning!"), error);
        return;
    }
    job.cStart = cStart;
    job.cEnd = cEnd;
    // The levels include both ends: -2 to 2 in 5 levels gives a step of 4 / 4 = 1, that is -2, -1,
    // 0, 1, 2.
    job.cStep = (cEnd - cStart) / (m_cLevels->value() - 1);
    job.gammaStart = gammaStart;
    job.gammaEnd = gammaEnd;
    job.gammaStep = (gammaEnd - gammaStart) / (m_gammaLevels->value() - 1);
    // A grid of one value on an axis: any positive step gives that value once.
    if (job.cStep <= 0)
        job.cStep = 1;
    if (job.gammaStep <= 0)
        job.gammaStep = 1;

    // exec() keeps processing events, so Start is disabled until the runner is done.
    m_startButton->setEnabled(false);
    int code = -1;
    {
        // The runner holds a pointer to job, which outlives it; its result code is copied out
        // before the scope destroys it.
        GridSearchRunner runner(&job, this);
        runner.exec();
        code = runner.result;
    }
    m_startButton->setEnabled(true);

    // Cancelling shows no message; the table stays empty and both result buttons stay disabled.
    if (code == KVB::ResultCancelled)
        return;
    // The runner's code, the search's own status and the presence of scores must all be good,
    // since the code below indexes into the result.
    if (code != KVB::ResultOk || job.result.status != KVB::ResultOk || job.result.scores.is_empty()) {
        // The search's own message already says that it failed and why:
        // shown as it stands, not wrapped in a second "failed".
        const QString why = job.result.message.isEmpty()
                                ? tr("The grid search failed: %1").arg(tr("The search did not finish."))
                                : job.result.message;
        QMessageBox::warning(this, tr("Warning!"), why);
        return;
    }
    const KVB::SVM::SVC_GridSearch& r = job.result;
    // The axis values are exponents: 2 on the C axis becomes a C of 100.
    m_bestC = std::pow(10.0, r.cValues(r.bestCIndex));
    m_bestGamma = std::pow(10.0, r.gammaValues(r.bestGammaIndex));
    // The indices are kept as well, because markBest() needs the cell and not the value.
    m_bestCIndex = double(r.bestCIndex);
    m_bestGammaIndex = double(r.bestGammaIndex);
    fillTable(r, regression);
    m_bestButton->setEnabled(true);
    m_useButton->setEnabled(true);
}

void GridSearchBaseDialog::fillTable(const KVB::SVM::SVC_GridSearch& r, bool regression)
{
    // The scores have one row per C and one column per gamma; the table shows them transposed.
    const int nC = int(r.scores.n_rows);
    const int nGamma = int(r.scores.n_cols);
    m_resultModel.clear();
    // Two extra rows and columns hold the axis values and the level numbers: 5 gammas and 4 Cs
    // make 7 rows by 6 columns.
    m_resultModel.setRowCount(nGamma + 2);
    m_resultModel.setColumnCount(nC + 2);
    auto put = [this](int row, int column, const QVariant& value) {
        auto* item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        // Cells in the first two rows or columns are headers and turn grey.
        if (row < 2 || column < 2)
            item->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
        m_resultModel.setItem(row, column, item);
    };
    put(0, 0, regression ? tr("RMSE(Val)") : tr("Accuracy %"));
    put(0, 1, tr("C"));
    put(1, 0, tr("Gamma"));
    put(1, 1, QStringLiteral(" "));
    for (int j = 0; j < nC; ++j) {
        // Shown as the real value with six significant digits: an exponent of 0.5 reads 3.16228.
        put(0, j + 2, QString::number(std::pow(10.0, r.cValues(arma::uword(j))), 'g', 6));
        put(1, j + 2, j + 1);
    }
    for (int i = 0; i < nGamma; ++i) {
        put(i + 2, 0, QString::number(std::pow(10.0, r.gammaValues(arma::uword(i))), 'g', 6));
        put(i + 2, 1, i + 1);
    }
    for (int i = 0; i < nGamma; ++i)
        for (int j = 0; j < nC; ++j) {
            // The indices swap here: table cell (i + 2, j + 2) takes score (j, i).
            put(i + 2, j + 2, r.scores(arma::uword(j), arma::uword(i)));
            // A grid point some of whose trainings libsvm stopped at its
            // iteration limit: marked, and the tip says why.
            const arma::uword limited = r.limited.n_rows == arma::uword(nC) && r.limited.n_cols == arma::uword(nGamma)
                                            ? r.limited(arma::uword(j), arma::uword(i))
                                            : 0;
            // When the counts do not have the size of the scores, limited is 0 and no cell is
            // marked.
            if (limited > 0) {
                QStandardItem* item = m_resultModel.item(i + 2, j + 2);
                item->setBackground(QBrush(kLimitedCell, Qt::SolidPattern));
                item->setToolTip(tr("libsvm stopped at its iteration limit in %1 of the cross-validation trainings "
                                    "of this grid point: its score is that of models where the solver stopped, not "
                                    "of its optimum.")
                                     .arg(limited));
            }
        }
    m_view->resizeColumnsToContents();
}

void GridSearchBaseDialog::markBest()
{
    // The offset of 2 skips the headers: gamma index 3 and C index 1 give row 5, column 3. The
    // yellow replaces a light orange background, but the tip of that cell stays. A cell that does
    // not exist is ignored.
    if (QStandardItem* item = m_resultModel.item(int(m_bestGammaIndex) + 2, int(m_bestCIndex) + 2))
        item->setBackground(QBrush(Qt::yellow, Qt::SolidPattern));
}

void GridSearchBaseDialog::useBest()
{
    // Both signals carry the real values, not the log10 exponents typed in the fields.
    emit setValueOfC_Signal(m_bestC);
    emit setValueOfGamma_Signal(m_bestGamma);
}
