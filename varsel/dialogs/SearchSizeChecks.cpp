/*
 * Compares the planned size of a run with the size of the data and words a warning when they do
 * not fit. Sample or variable counts of zero or less give no warning, so missing data are not
 * reported here. The caller shows a non-empty text with warn and gives up the run.
 */
#include "varsel/dialogs/SearchSizeChecks.h"

#include <QMessageBox>

#include <cmath>

QString SearchSizeChecks::cars(int samples, bool randSampling, double ratio, int latentVariables)
{
    if (!randSampling || samples <= 0)
        return QString();
    // The small addition offsets binary rounding: 0.29 * 100 comes out just below 29, and a plain
    // floor would give 28.
    const int kept = int(std::floor(ratio * samples + 1e-9));
    if (kept >= latentVariables + 1)
        return QString();
    return tr("The sampling ratio %1 keeps %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.\n"
              "Raise the sampling ratio or lower the number of latent variables.")
        .arg(ratio)
        .arg(kept)
        .arg(samples)
        .arg(latentVariables);
}

QString SearchSizeChecks::movingWindow(int variables, int window)
{
    if (variables <= 0 || window <= variables)
        return QString();
    return tr("The window of %1 variables is wider than the %2 variables of the data.\n"
              "Moving-window PLS needs data of at least %1 variables.")
        .arg(window)
        .arg(variables);
}

QString SearchSizeChecks::mia(int variables, int perRun)
{
    // Equality is refused here, unlike in the window and walk checks: 10 per run needs at least 11
    // variables.
    if (variables <= 0 || perRun < variables)
        return QString();
    return tr("Each run takes %1 variables, but the data have only %2.\n"
              "MIA needs more variables than each run takes.")
        .arg(perRun)
        .arg(variables);
}

QString SearchSizeChecks::randomFrog(int variables, int initial)
{
    if (variables <= 0 || initial <= variables)
        return QString();
    return tr("The walk starts from %1 variables, but the data have only %2.\n"
              "Random Frog needs at least %1 variables.")
        .arg(initial)
        .arg(variables);
}

void SearchSizeChecks::warn(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, tr("Warning!"), text, QMessageBox::Ok);
}
