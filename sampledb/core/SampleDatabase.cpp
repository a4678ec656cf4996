/*
 * Keeps the spectra in the table sample on Qt's default SQL connection and turns SampleRecord into
 * rows and back. open() must succeed before a statement can run, because the queries here use that
 * connection without opening it. Writing goes from insert() or Writer::store() through
 * bindAndExec(), where toBlob() packs X and Y; reading goes through fromQuery() or readData(),
 * where fromBlob() unpacks them. columns() supplies the insert text, and listColumns() derives
 * from it the select text and the column numbers that dataBaseModel uses.
 */
#include "sampledb/core/SampleDatabase.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QtEndian>

#include <cstring>

namespace {

// AUTOINCREMENT does not give the number of a deleted record out again, so a mark kept by number
// cannot pass to a later record. UNIQUE makes an insert or a rename to a taken name fail. Running
// this text where the table exists fails too, so open() tests for it first. The column names must
// agree with columns().
const char* const kCreate =
    "create table sample (Sam_ID integer PRIMARY KEY AUTOINCREMENT, Sam_RecordName TEXT UNIQUE,"
    "Sam_RecordUserName TEXT,Sam_CompanyName TEXT,Sam_RecordDateTime timestamp NOT NULL DEFAULT "
    "current_timestamp,Sam_DataQuality TEXT,Sam_InstrumentCategory TEXT,Sam_InstrumentName TEXT,"
    "Sam_InstrumentModel TEXT,Sam_SampleName TEXT,Sam_ExperimentCondition TEXT,Sam_DataPoints INTEGER NOT "
    "NULL DEFAULT 0,Sam_DataX blob,Sam_DataY blob,Sam_DataXmin Float,Sam_DataXmax Float,Sam_DataYmin "
    "Float,Sam_DataYmax Float,Sam_IsMeanData INTEGER NOT NULL DEFAULT 0,Sam_DataFileType TEXT,Sam_Note1 "
    "TEXT,Sam_Note2 TEXT,Sam_Note3 TEXT,Sam_GUIDs TEXT)";

bool tableExists(const QSqlDatabase& db)
{
    // A closed connection counts as one without the table, which lets open() go on to open it.
    return db.isOpen() && db.tables().contains(QStringLiteral("sample"));
}

QString insertStatement()
{
    // Each placeholder is the column name after a colon, as in "insert into sample
    // (Sam_ID,Sam_RecordName,...) values (:Sam_ID,:Sam_RecordName,...)". bindAndExec() binds by
    // these names, so a column added to columns() needs a bindValue there too.
    const QStringList& cols = SampleDatabase::columns();
    QStringList holders;
    for (const QString& c : cols)
        holders << QLatin1Char(':') + c;
    return QStringLiteral("insert into sample (") + cols.join(QLatin1Char(',')) + QStringLiteral(") values (")
           + holders.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

bool SampleDatabase::open(QString* error)
{
    // The false keeps Qt from opening the connection during the lookup.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (tableExists(db))
        return true;
    // Added only when no default connection is registered: adding a second one under the same name
    // would replace the first and lose its hold on the data.
    if (!db.isValid()) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            if (error)
                *error = QStringLiteral("The SQLite driver of Qt is not installed.");
            return false;
        }
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        // An in-memory database exists only while its connection is open; closing it discards all
        // records.
        db.setDatabaseName(QStringLiteral(":memory:"));
    }
    if (!db.isOpen() && !db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QLatin1String(kCreate))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

bool SampleDatabase::isOpen()
{
    return tableExists(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
}

const QStringList& SampleDatabase::columns()
{
    // The order matters beyond this file: listColumns() keeps it, and dataBaseModel addresses
    // Sam_ID and Sam_GUIDs by position.
    static const QStringList cols = {
        QStringLiteral("Sam_ID"),           QStringLiteral("Sam_RecordName"),
        QStringLiteral("Sam_RecordUserName"), QStringLiteral("Sam_CompanyName"),
        QStringLiteral("Sam_RecordDateTime"), QStringLiteral("Sam_DataQuality"),
        QStringLiteral("Sam_InstrumentCategory"), QStringLiteral("Sam_InstrumentName"),
        QStringLiteral("Sam_InstrumentModel"), QStringLiteral("Sam_SampleName"),
        QStringLiteral("Sam_ExperimentCondition"), QStringLiteral("Sam_DataPoints"),
        QStringLiteral("Sam_DataX"),        QStringLiteral("Sam_DataY"),
        QStringLiteral("Sam_DataXmin"),     QStringLiteral("Sam_DataXmax"),
        QStringLiteral("Sam_DataYmin"),     QStringLiteral("Sam_DataYmax"),
        QStringLiteral("Sam_IsMeanData"),   QStringLiteral("Sam_DataFileType"),
        QStringLiteral("Sam_Note1"),        QStringLiteral("Sam_Note2"),
        QStringLiteral("Sam_Note3"),        QStringLiteral("Sam_GUIDs")};
    return cols;
}

const QStringList& SampleDatabase::listColumns()
{
    // Without the two blobs the later columns move up by two: Sam_DataXmin is 14 in columns() but
    // 12 here, and Sam_GUIDs goes from 23 to 21.
    static const QStringList cols = [] {
        QStringList c = columns();
        c.removeAll(QStringLiteral("Sam_DataX"));
        c.removeAll(QStringLiteral("Sam_DataY"));
        return c;
    }();
    return cols;
}

QString SampleDatabase::baseQuery()
{
    return QStringLiteral("select ") + listColumns().join(QLatin1Char(',')) + QStringLiteral(" from sample");
}

QByteArray SampleDatabase::toBlob(const arma::rowvec& values)
{
    // Eight bytes a value, so three values give 24 bytes. The buffer may start uninitialized
    // because the loop fills it completely.
    QByteArray blob(int(values.n_elem * sizeof(double)), Qt::Uninitialized);
    char* out = blob.data();
    for (arma::uword i = 0; i < values.n_elem; ++i)
        qToLittleEndian<double>(values[i], out + i * sizeof(double));
    return blob;
}

arma::rowvec SampleDatabase::fromBlob(const QByteArray& blob)
{
    // The division drops an incomplete last value: 20 bytes give two doubles. An empty array, as
    // read from a NULL column, gives an empty vector.
    const arma::uword n = arma::uword(blob.size()) / sizeof(double);
    arma::rowvec v(n);
    const char* in = blob.constData();
    for (arma::uword i = 0; i < n; ++i)
        v[i] = qFromLittleEndian<double>(in + i * sizeof(double));
    return v;
}

bool SampleDatabase::recordNames(QStringList& names)
{
    names.clear();
    QSqlQuery q;
    if (!q.exec(QStringLiteral("select Sam_RecordName from sample")))
        return false;
    while (q.next())
        names << q.value(0).toString();
    return true;
}

QString SampleDatabase::uniqueName(const QString& wanted, const QSet<QString>& taken)
{
    if (!taken.contains(wanted))
        return wanted;
    // Ends because taken is finite. With "a" and "a_1" taken, wanted "a" gives "a_2"; a taken
    // "a_1" that is itself wanted gives "a_1_1".
    for (int k = 1;; ++k) {
        // arg() works on the suffix alone, so a "%1" inside the wanted name is left as it is.
        const QString name = wanted + QStringLiteral("_%1").arg(k);
        if (!taken.contains(name))
            return name;
    }
}

// Needs q prepared with insertStatement(). Sam_ID is the one placeholder left unbound: it goes in
// as NULL, SQLite assigns the number, and the callers fetch it with lastInsertId().
bool SampleDatabase::bindAndExec(QSqlQuery& q, const SampleRecord& r, QString* error)
{
    const auto blob = [](const arma::rowvec& v) {
        // A record without X stores NULL.
        return v.is_empty() ? QVariant(QVariant::ByteArray) : QVariant(toBlob(v));
    };
    q.bindValue(QStringLiteral(":Sam_RecordName"), r.Sam_RecordName);
    q.bindValue(QStringLiteral(":Sam_RecordUserName"), r.Sam_RecordUserName);
    q.bindValue(QStringLiteral(":Sam_CompanyName"), r.Sam_CompanyName);
    // The column is NOT NULL, and its default applies only when the column is left out of the
    // insert, not to an explicit NULL. A record without a date therefore gets today's.
    q.bindValue(QStringLiteral(":Sam_RecordDateTime"),
                r.Sam_RecordDateTime.isValid() ? r.Sam_RecordDateTime : QVariant(QDate::currentDate()));
    q.bindValue(QStringLiteral(":Sam_DataQuality"), r.Sam_DataQuality);
    q.bindValue(QStringLiteral(":Sam_InstrumentCategory"), r.Sam_InstrumentCategory);
    q.bindValue(QStringLiteral(":Sam_InstrumentName"), r.Sam_InstrumentName);
    q.bindValue(QStringLiteral(":Sam_InstrumentModel"), r.Sam_InstrumentModel);
    q.bindValue(QStringLiteral(":Sam_SampleName"), r.Sam_SampleName);
    q.bindValue(QStringLiteral(":Sam_ExperimentCondition"), r.Sam_ExperimentCondition);
    q.bindValue(QStringLiteral(":Sam_DataPoints"), r.Sam_DataPoints);
    q.bindValue(QStringLiteral(":Sam_DataX"), blob(r.Sam_DataX));
    q.bindValue(QStringLiteral(":Sam_DataY"), QVariant(toBlob(r.Sam_DataY)));
    q.bindValue(QStringLiteral(":Sam_DataXmin"), r.Sam_DataXmin);
    q.bindValue(QStringLiteral(":Sam_DataXmax"), r.Sam_DataXmax);
    q.bindValue(QStringLiteral(":Sam_DataYmin"), r.Sam_DataYmin);
    q.bindValue(QStringLiteral(":Sam_DataYmax"), r.Sam_DataYmax);
    q.bindValue(QStringLiteral(":Sam_IsMeanData"), r.Sam_IsMeanData);
    q.bindValue(QStringLiteral(":Sam_DataFileType"), r.Sam_DataFileType);
    q.bindValue(QStringLiteral(":Sam_Note1"), r.Sam_Note1);
    q.bindValue(QStringLiteral(":Sam_Note2"), r.Sam_Note2);
    q.bindValue(QStringLiteral(":Sam_Note3"), r.Sam_Note3);
    q.bindValue(QStringLiteral(":Sam_GUIDs"), r.Sam_GUIDs);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

bool SampleDatabase::insert(SampleRecord& rec, QString* error)
{
    QSqlQuery q;
    if (!q.prepare(insertStatement())) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    if (!bindAndExec(q, rec, error))
        return false;
    // SQLite keeps only the latest number per connection, so it must be read before another
    // insert.
    rec.Sam_ID = q.lastInsertId().toInt();
    return true;
}

bool SampleDatabase::update(const QString& column, int id, const QVariant& value)
{
    // The record number and the spectra are not edited here.
    if (!isColumn(column) || column == QLatin1String("Sam_ID") || column == QLatin1String("Sam_DataX")
        || column == QLatin1String("Sam_DataY"))
        return false;
    QSqlQuery q;
    // A column name cannot be bound as a value and is pasted into the text; the isColumn() test
    // above is what keeps other text out.
    if (!q.prepare(QStringLiteral("update sample set %1 = :value where Sam_ID = :id").arg(column)))
        return false;
    // The value goes in as text; SQLite turns "5" into a number where the column has a numeric
    // type.
    q.bindValue(QStringLiteral(":value"), value.toString());
    q.bindValue(QStringLiteral(":id"), id);
    // An id that no record has changes no row and gives false.
    return q.exec() && q.numRowsAffected() == 1;
}

bool SampleDatabase::remove(int id)
{
    QSqlQuery q;
    if (!q.prepare(QStringLiteral("delete from sample where Sam_ID = :id")))
        return false;
    q.bindValue(QStringLiteral(":id"), id);
    // True means that the statement ran, also when no record had this id.
    return q.exec();
}

QString SampleDatabase::idTerms(const QList<int>& ids)
{
    // Record numbers are integers written by us: nothing of the user's
    // enters the text. A list rather than a chain of "or" terms, which
    // SQLite refuses beyond a thousand.
    QStringList numbers;
    numbers.reserve(ids.size());
    for (int id : ids)
        numbers << QString::number(id);
    // The ids 3 and 7 give "Sam_ID in (3,7)".
    return QStringLiteral("Sam_ID in (") + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
}

SampleRecord SampleDatabase::fromQuery(const QSqlQuery& q)
{
    // Fields are looked up by name, so their order in the select is free, but q must stand on a
    // row and hold the whole set of columns, as "select *" does.
    const QSqlRecord r = q.record();
    const auto v = [&](const char* name) { return q.value(r.indexOf(QLatin1String(name))); };
    SampleRecord s;
    s.Sam_ID = v("Sam_ID").toInt();
    s.Sam_RecordName = v("Sam_RecordName").toString();
    s.Sam_RecordUserName = v("Sam_RecordUserName").toString();
    s.Sam_CompanyName = v("Sam_CompanyName").toString();
    s.Sam_RecordDateTime = v("Sam_RecordDateTime");
    s.Sam_DataQuality = v("Sam_DataQuality").toString();
    s.Sam_InstrumentCategory = v("Sam_InstrumentCategory").toString();
    s.Sam_InstrumentName = v("Sam_InstrumentName").toString();
    s.Sam_InstrumentModel = v("Sam_InstrumentModel").toString();
    s.Sam_SampleName = v("Sam_SampleName").toString();
    s.Sam_ExperimentCondition = v("Sam_ExperimentCondition").toString();
    s.Sam_DataPoints = v("Sam_DataPoints").toInt();
    // NULL becomes an empty vector, the mark of a record without X, so storing and reading agree.
    s.Sam_DataX = fromBlob(v("Sam_DataX").toByteArray());
    s.Sam_DataY = fromBlob(v("Sam_DataY").toByteArray());
    s.Sam_DataXmin = v("Sam_DataXmin").toDouble();
    s.Sam_DataXmax = v("Sam_DataXmax").toDouble();
    s.Sam_DataYmin = v("Sam_DataYmin").toDouble();
    s.Sam_DataYmax = v("Sam_DataYmax").toDouble();
    s.Sam_IsMeanData = v("Sam_IsMeanData").toInt();
    s.Sam_DataFileType = v("Sam_DataFileType").toString();
    s.Sam_Note1 = v("Sam_Note1").toString();
    s.Sam_Note2 = v("Sam_Note2").toString();
    s.Sam_Note3 = v("Sam_Note3").toString();
    s.Sam_GUIDs = v("Sam_GUIDs").toString();
    return s;
}

bool SampleDatabase::readRecord(int id, SampleRecord& rec)
{
    QSqlQuery q;
    if (!q.prepare(QStringLiteral("select * from sample where Sam_ID = :id")))
        return false;
    q.bindValue(QStringLiteral(":id"), id);
    // A failed statement and an unknown id look the same to the caller; rec is untouched in both
    // cases.
    if (!q.exec() || !q.next())
        return false;
    rec = fromQuery(q);
    return true;
}

bool SampleDatabase::readRecords(const QList<int>& ids, QList<SampleRecord>& recs)
{
    // The result need not match ids by position: it is sorted by number, an unknown id adds
    // nothing, and a repeated id yields one record. An empty ids gives false.
    recs.clear();
    if (ids.isEmpty())
        return false;
    QSqlQuery q;
    // Forward-only spares Qt from caching the rows passed, which counts with blobs this large; q
    // can then only be stepped with next().
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from sample where ") + idTerms(ids) + QStringLiteral(" order by Sam_ID")))
        return false;
    while (q.next())
        recs << fromQuery(q);
    return true;
}

bool SampleDatabase::readData(const QList<int>& ids, QList<arma::rowvec>& xs, QList<arma::rowvec>& ys)
{
    xs.clear();
    ys.clear();
    if (ids.isEmpty())
        return false;
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select Sam_DataX, Sam_DataY from sample where ") + idTerms(ids)
                + QStringLiteral(" order by Sam_ID")))
        return false;
    // Both lists grow by one per record, so xs[i] and ys[i] belong together; a record without X
    // adds an empty vector to xs.
    while (q.next()) {
        xs << fromBlob(q.value(0).toByteArray());
        ys << fromBlob(q.value(1).toByteArray());
    }
    return true;
}

int SampleDatabase::count()
{
    QSqlQuery q;
    // A failed query also gives 0, so 0 alone does not prove that the table is empty.
    if (!q.exec(QStringLiteral("select count(*) from sample")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

// ---------------------------------------------------------------- Writer

SampleDatabase::Writer::Writer()
{
    // m_insert ties itself to the default connection when the writer is constructed, so open()
    // must come first. The names are a snapshot: one stored by other means while the writer lives
    // is not seen here, and reusing it fails on the UNIQUE column.
    QStringList names;
    m_ready = recordNames(names);
    if (!m_ready)
        return;
    m_names = QSet<QString>(names.begin(), names.end());
    m_prepared = m_insert.prepare(insertStatement());
}

bool SampleDatabase::Writer::store(SampleRecord& rec, QString* error)
{
    if (!m_prepared) {
        if (error)
            *error = m_insert.lastError().text();
        return false;
    }
    // Names only join the set while this writer lives, so a suffix that
    // was taken stays taken: the search for a free one starts where the
    // last one ended.
    const QString wanted = rec.Sam_RecordName;
    // With "a" and "a_1" in the set, the first "a" is stored as "a_2" and 3 is remembered, so the
    // next "a" starts at "a_3".
    QString name = wanted;
    if (m_names.contains(wanted)) {
        int k = m_nextSuffix.value(wanted, 1);
        while (m_names.contains(name = wanted + QStringLiteral("_%1").arg(k)))
            ++k;
        m_nextSuffix.insert(wanted, k + 1);
    }
    rec.Sam_RecordName = name;
    if (!bindAndExec(m_insert, rec, error)) {
        // On failure the caller gets its record back under the wanted name, and the unused name
        // stays out of m_names.
        rec.Sam_RecordName = wanted;
        return false;
    }
    rec.Sam_ID = m_insert.lastInsertId().toInt();
    m_names.insert(name);
    return true;
}
