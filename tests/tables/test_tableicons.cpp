// Every image the tables name (":/res/<name>" in their sources, also
// through the resIcon("<name>") helpers) is in the program's resources and
// loads.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestTableIcons : public QObject
{
    Q_OBJECT
private slots:
    void everyNamedImageLoads();
};

void TestTableIcons::everyNamedImageLoads()
{
    const QDir sources(QStringLiteral(LUMETRIX_TEST_DATA "/../../tables"));
    QVERIFY2(sources.exists(), qPrintable(sources.path()));
    const QRegularExpression named(QStringLiteral("(?:\":/res/|resIcon\\(\")([A-Za-z0-9_.\\-]+)\""));
    QSet<QString> names;
    QDirIterator it(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = named.globalMatch(text); m.hasNext();)
            names.insert(m.next().captured(1));
    }
    // The table code names at least its copy and find icons.
    QVERIFY(names.contains(QStringLiteral("copy.png")));
    QVERIFY(names.contains(QStringLiteral("find.png")));
    QStringList missing;
    for (const QString& name : names)
        if (QPixmap(QStringLiteral(":/res/") + name).isNull())
            missing << name;
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTableIcons)
#include "test_tableicons.moc"
