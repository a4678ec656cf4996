#pragma once

#include "sampledb/core/SampleRecord.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The sample database: one table `sample` of single spectra in an SQLite
// database that lives in memory on Qt's default SQL connection. It is opened
// once per run, when it is first needed, and lasts until the program ends;
// nothing of it is written to disk.
//
// Every statement binds its values; column names come only from columns(),
// so no text a user types can change what a statement does.
class SampleDatabase
{
public:
    // Opens the database and creates the table unless that was done
    // already. False (with the driver's reason) when SQLite cannot be used.
    static bool open(QString* error = nullptr);
    // The connection is open and holds the table.
    static bool isOpen();

    // The 24 columns in table order.
    static const QStringList& columns();
    // The 22 columns the record table lists (all but the two blobs), in the
    // order that gives the model's column numbers.
    static const QStringList& listColumns();
    static bool isColumn(const QString& name) { return columns().contains(name); }
    // "select <listColumns> from sample".
    static QString baseQuery();

    // Spectra are stored as packed little-endian doubles.
    static QByteArray toBlob(const arma::rowvec& values);
    static arma::rowvec fromBlob(const QByteArray& blob);

    // All record names (false when the table cannot be read).
    static bool recordNames(QStringList& names);
    // wanted itself when it is not taken, else the first of wanted_1,
    // wanted_2, ... that is not (case-sensitive).
    static QString uniqueName(const QString& wanted, const QSet<QString>& taken);

    // Inserts rec as it is (its name must be free); on success rec.Sam_ID is
    // the number the database gave it.
    static bool insert(SampleRecord& rec, QString* error = nullptr);
    // Sets one descriptive value of one record; false for a column that is
    // not one of the table's or a statement that fails (a name taken).
    static bool update(const QString& column, int id, const QVariant& value);
    static bool remove(int id);
    // One whole record; false when there is none of that number.
    static bool readRecord(int id, SampleRecord& rec);
    // Whole records of the given numbers, in ascending record number.
    static bool readRecords(const QList<int>& ids, QList<SampleRecord>& recs);
    // Only X and Y of the given records, in ascending record number.
    static bool readData(const QList<int>& ids, QList<arma::rowvec>& xs, QList<arma::rowvec>& ys);
    // The number of records.
    static int count();

    // Stores records one after the other with unique names: the names are
    // read once when it is made, and the insert is prepared once, so that a
    // large run costs one statement per record.
    class Writer
    {
    public:
        Writer();
        // The names could be read (the table is there).
        bool ready() const { return m_ready; }
        // Makes rec's name unique and stores it.
        bool store(SampleRecord& rec, QString* error = nullptr);

    private:
        bool m_ready = false;
        QSet<QString> m_names;
        QHash<QString, int> m_nextSuffix;   // wanted name -> next suffix to try
        QSqlQuery m_insert;
        bool m_prepared = false;
    };

private:
    static bool bindAndExec(QSqlQuery& q, const SampleRecord& rec, QString* error);
    static SampleRecord fromQuery(const QSqlQuery& q);
    static QString idTerms(const QList<int>& ids);
};
