#pragma once

#include "legacy/group_box.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <armadillo>

// Apply on the file preview panel: turns the data block of the previewed
// file (and, with "all files" on, of each file after it) into rows resampled
// onto the targeted axis, names them, and hands rows and names to the
// panel's target matrix. Works on the panel's state.
class GroupBoxApply
{
    // Its texts are the panel's: they keep its translation context.
    Q_DECLARE_TR_FUNCTIONS(group_box)

public:
    explicit GroupBoxApply(group_box& box);

    void apply();

private:
    // How a file's data step ended.
    enum class Step
    {
        Appended,  // rows were appended (perhaps none); the names step follows
        NoRows,    // the file adds no rows; the names step still follows
        Skip,      // the file adds no rows and no names; it leaves the lists
        End        // the run ends here; the file stays in the lists
    };
    enum class RunKind
    {
        NewMatrix,
        WithX,
        WithoutX
    };

    void run(RunKind kind, int s, int e, int p);
    Step newMatrixStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept);
    Step withXStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept);
    Step withoutXStep(const group_box::Block& b, QVector<int>& kept);
    // Finds the X row and the spectra below it; resamples them onto the
    // targeted axis and appends them.
    Step xRowStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept);
    // Appends the spectra, resampled from their axis onto the targeted one;
    // gives the number of rows appended.
    int appendResampled(const arma::mat& spectra, const arma::rowvec& axis, int s, int e, int p);
    bool appendRows(const arma::mat& rows);
    void addHeaderRowLists(const group_box::Block& b);
    void namesStep(const group_box::Block& b, const QVector<int>& kept);
    // Takes the current sheet (or file) off the lists; false when nothing
    // could be taken off.
    bool removeCurrentEntry();
    static bool ask(const QString& title, const QString& text);

    group_box& m_box;
};
