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
        Empty,     // no name, no such variable, unreadable data
        Shape,     // not numeric (of class `classType`): the target takes rows x cols, keeping what it held
        Values,    // values: rows x cols doubles in storage order
        TooLarge,  // declares rows x cols, more than MatFileReader::MaxValues
        ShortData, // its dimensions need `needed` values, its data hold `held`
        Refused,   // refused by the element check of a level-5 file, for `reason`
        Complex,   // a complex variable: only real values are read
        Unreadable // listed by a level-4 file (of class `classType`), but matio cannot read its data
    };
    static constexpr quint8 LastOutcome = quint8(Outcome::Unreadable);

    Outcome outcome = Outcome::Empty;
    quint64 rows = 0;
    quint64 cols = 0;
    quint64 needed = 0;
    quint64 held = 0;
    // The array class of a Shape variable (matio's numbering: 1 cell,
    // 2 structure, 3 object, 4 text, 5 sparse, 16 function, ...).
    quint64 classType = 0;
    arma::mat values;
    QString reason;

    // Why the variable gives no values, for the user: a TooLarge, ShortData,
    // Refused, Complex or Unreadable variable is not read, a Shape one is no
    // numeric data (text, sparse, a cell, ...); empty for the others.
    QString refusal(const QByteArray& name) const;
};
