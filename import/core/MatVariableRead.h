#pragma once

#include <QByteArray>
#include <QString>

#include <armadillo>

// What reading one variable of a MATLAB file gave, before it is put into the
// caller's matrix (MatFileReader::readMatFile). The reader process hands the
// same record back through its pipe, so it holds numbers, not texts: the
// reason for a refusal is made where it is shown, in the user's language.
struct MatVariableRead
{
    enum class Outcome : quint8 {
        Empty,     // no name, no such variable, unreadable data, a complex variable
        Shape,     // not numeric: the target takes rows x cols, keeping what it held
        Values,    // values: rows x cols doubles in storage order
        TooLarge,  // declares rows x cols, more than MatFileReader::MaxValues
        ShortData, // its dimensions need `needed` values, its data hold `held`
        Refused    // refused by the element check of a level-5 file, for `reason`
    };
    static constexpr quint8 LastOutcome = quint8(Outcome::Refused);

    Outcome outcome = Outcome::Empty;
    quint64 rows = 0;
    quint64 cols = 0;
    quint64 needed = 0;
    quint64 held = 0;
    arma::mat values;
    QString reason;

    // The reason a TooLarge, ShortData or Refused variable is not read, for
    // the user; empty for the others.
    QString refusal(const QByteArray& name) const;
};
