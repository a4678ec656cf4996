#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The sizes the search methods cannot work with on small data, told before
// a run rather than after it. Each check returns the warning, or an empty
// text when the run can go ahead.
class SearchSizeChecks
{
    Q_DECLARE_TR_FUNCTIONS(SearchSizeChecks)
public:
    // CARS with random sampling: each run keeps ratio * n samples, which
    // must be more than the latent variables.
    static QString cars(int samples, bool randSampling, double ratio, int latentVariables);
    // Moving-window PLS: the window must fit in the variables.
    static QString movingWindow(int variables, int window);
    // MIA: each run takes fewer variables than the data have.
    static QString mia(int variables, int perRun);
    // Random Frog: the walk starts from at most every variable.
    static QString randomFrog(int variables, int initial);
    // Warning box titled "Warning!" on parent.
    static void warn(QWidget* parent, const QString& text);
};
