// The translation catalogues against the sources: lupdate collects the texts
// of each catalogue's folders (translations/tools/catalogues.txt) afresh, and
// every text must have a finished Chinese translation in the catalogue's
// Chinese file that keeps the source's placeholders. A program folder that
// no catalogue scans would show its texts in English, so every folder of
// sources must belong to one.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else. Each
// path the tests read starts from it, so the working directory they run in doesn't matter.
const QString kSourceDir = QStringLiteral(LUMETRIX_SOURCE_DIR);

struct Catalogue
{
    QString name;
    QStringList folders;
};

// Returns an empty list when the file can't be opened. Both tests check for that, so an unreadable
// list fails them instead of passing with nothing to compare.
QList<Catalogue> readCatalogues()
{
    QList<Catalogue> list;
    QFile f(kSourceDir + QStringLiteral("/translations/tools/catalogues.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The braces evaluate left to right, so takeFirst() has removed the name before the rest
        // is taken as folders: "app src libs/core" gives the name "app" and the folders "src" and
        // "libs/core". The check for empty lines above guarantees a first word.
        list.append({words.takeFirst(), words});
    }
    return list;
}

struct Message
{
    bool finished = false;
    QStringList translations;   // one per numerus form, or the one text
};

// Messages of a .ts file by context, source and disambiguation.
QHash<QString, Message> readTs(const QString& path, QString* error)
{
    // error is written only on failure, so callers pass in an empty string and test it afterwards.
    QHash<QString, Message> messages;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + f.errorString();
        return messages;
    }
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            // The context name comes before its messages in a .ts file, so it stays valid for each
            // message up to the next name element.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            QString source, comment;
            Message m;
            // The loop ends at the closing message tag. That works only if each branch below reads
            // its element through to its end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // A finished translation carries no type attribute. It must be read before the
                    // loop below moves the reader off the start tag.
                    m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    QString text;
                    // readElementText() stops on the closing numerusform tag and the next
                    // readNext() steps past it, so only the closing translation tag ends the loop.
                    // The test for Invalid stops it on malformed XML.
                    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.isEndElement()) {
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isStartElement())   // <numerusform>
                            m.translations.append(xml.readElementText());
                    }
                    // With plural forms, text holds just the whitespace between them and is
                    // dropped. An empty translation element still adds one empty string, which the
                    // test later reports as not translated.
                    if (m.translations.isEmpty())
                        m.translations.append(text);
                } else {
                    xml.skipCurrentElement();
                }
            }
            // Character 4 separates the three parts, and an empty comment still leaves its
            // separator, so a key splits into three parts. Both files must build keys this way for
            // the lookup to match.
            messages.insert(context + QChar(4) + source + QChar(4) + comment, m);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Gives the distinct placeholders in sorted order, so a translation may reorder or repeat them:
// "%2 of %1, %2" and "%1: %2" both give %1 and %2. "%L1" and "%1" count as different.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%(?:n|L?\\d+)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString p = it.next().captured();
        if (!found.contains(p))
            found.append(p);
    }
    found.sort();
    return found;
}

// Expects a key built by readTs, as it reads all three parts. Line breaks are written as \n to
// keep each problem on one line of the report.
QString describe(const QString& key)
{
    const QStringList parts = key.split(QChar(4));
    QString text = parts.at(0) + QStringLiteral(": \"") + parts.at(1) + QLatin1Char('"');
    if (!parts.at(2).isEmpty())
        text += QStringLiteral(" (") + parts.at(2) + QLatin1Char(')');
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void everySourceTextHasChinese_data();
    void everySourceTextHasChinese();
    void everySourceFolderIsScanned();
};

// Qt Test runs this before the test of the same name without _data, which then runs once per row,
// so each catalogue passes or fails by itself.
void TestTranslationCatalogues::everySourceTextHasChinese_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("folders");
    const QList<Catalogue> catalogues = readCatalogues();
    QVERIFY(!catalogues.isEmpty());
    for (const Catalogue& c : catalogues)
        QTest::newRow(qPrintable(c.name)) << c.name << c.folders;
}

void TestTranslationCatalogues::everySourceTextHasChinese()
{
    QFETCH(QString, name);
    QFETCH(QStringList, folders);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The scan goes to a new file in a temporary folder, so lupdate has no earlier messages to
    // merge and the catalogue's own file stays untouched.
    const QString scanned = dir.filePath(name + QStringLiteral("_zh.ts"));
    QProcess lupdate;
    // The catalogue folders and the -I paths are relative to the source folder.
    lupdate.setWorkingDirectory(kSourceDir);
    lupdate.start(QStringLiteral(LUMETRIX_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-I"), QStringLiteral("libs")}
                      + folders + QStringList{QStringLiteral("-ts"), scanned});
    QVERIFY(lupdate.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(lupdate.readAllStandardError());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
    // A tr() that lupdate cannot place in a class is never collected.
    QStringList problems;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("cannot be called without context")))
            problems << line;

    QString error;
    const QHash<QString, Message> sources = readTs(scanned, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty scan would let the comparison below pass without checking anything, so just this
    // one catalogue may have no texts.
    QVERIFY(!sources.isEmpty() || name == QLatin1String("orvaneqtnodes"));
    const QHash<QString, Message> chinese = readTs(
        kSourceDir + QStringLiteral("/translations/") + name + QStringLiteral("_zh.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // QHash has no fixed order; sorting keeps the report the same from run to run.
    QStringList keys = sources.keys();
    keys.sort();
    for (const QString& key : keys) {
        const QString source = key.section(QChar(4), 1, 1);
        const auto it = chinese.constFind(key);
        if (it == chinese.constEnd())
            problems << QStringLiteral("missing: ") + describe(key);
        else if (!it->finished || it->translations.isEmpty() || it->translations.contains(QString()))
            problems << QStringLiteral("not translated: ") + describe(key);
        else
            for (const QString& t : it->translations)
                if (placeholders(t) != placeholders(source))
                    problems << QStringLiteral("placeholders differ: ") + describe(key) + QStringLiteral(" -> ") + t;
    }
    // Problems are gathered first so that one run reports them all. They are joined on after the
    // arg() calls, otherwise a "%1" inside a reported text could be taken for a place to fill in.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) of %2 lack Chinese (run translations/tools/update.sh):\n")
                            .arg(problems.size())
                            .arg(name)
                        + problems.join(QLatin1Char('\n'))));
}

void TestTranslationCatalogues::everySourceFolderIsScanned()
{
    QStringList scanned;
    for (const Catalogue& c : readCatalogues())
        scanned += c.folders;
    QVERIFY(!scanned.isEmpty());
    // Folders that hold no part of the program.
    const QStringList outside = {QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("cmake"),
                                 QStringLiteral("scripts"), QStringLiteral("res"), QStringLiteral("translations")};
    const QDir root(kSourceDir);
    QStringList unscanned;
    QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        const QString top = file.section(QLatin1Char('/'), 0, 0);
        // Skips files directly in the source folder, build folders such as "build-debug", and
        // hidden ones.
        if (!file.contains(QLatin1Char('/')) || outside.contains(top) || top.startsWith(QLatin1String("build"))
            || top.startsWith(QLatin1Char('.')))
            continue;
        bool covered = false;
        // The added slash makes whole folder names match: "src" covers "src/ui/a.cpp" but not
        // "src2/a.cpp".
        for (const QString& folder : scanned)
            covered = covered || file.startsWith(folder + QLatin1Char('/'));
        // Folders are reported rather than files, each one once however many sources it holds.
        const QString folder = file.left(file.lastIndexOf(QLatin1Char('/')));
        if (!covered && !unscanned.contains(folder))
            unscanned << folder;
    }
    QVERIFY2(unscanned.isEmpty(),
             qPrintable(QStringLiteral("folders in no catalogue of translations/tools/catalogues.txt: ")
                        + unscanned.join(QStringLiteral(", "))));
}

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "test_translation_catalogues.moc"
