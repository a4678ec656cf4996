// Every image the program names is in its resources and loads; the node
// icons of every node kind exist.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeFactrory.h"

using namespace KVB::Interfaces;

namespace {

// The contents of the string literals of a C++ source, each with its line.
// Comments, character literals and digit separators are stepped over; raw
// strings are read up to their closing delimiter.
QList<QPair<int, QString>> stringLiterals(const QString& src)
{
    // Pairs of starting line and text, in source order. Escapes stay as written, since only the
    // image names matter.
    QList<QPair<int, QString>> out;
    const int n = src.size();
    int line = 1;
    // Two decisions need it: whether the word touching a quote is a raw string prefix, and whether
    // an apostrophe falls inside a number.
    int tokenStart = -1;  // start of the identifier or number being read, or -1
    auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    // Branches that consume more than one character leave i on the last one consumed, because the
    // loop's own ++i then moves past it.
    for (int i = 0; i < n; ++i) {
        const QChar c = src.at(i);
        const QChar next = i + 1 < n ? src.at(i + 1) : QChar();
        if (c == QLatin1Char('\n')) {
            ++line;
            tokenStart = -1;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && src.at(i) != QLatin1Char('\n'))
                ++i;
            // Steps back so that the next round sees the line break and counts it.
            --i;
            tokenStart = -1;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(src.at(i) == QLatin1Char('*') && src.at(i + 1) == QLatin1Char('/'))) {
                if (src.at(i) == QLatin1Char('\n'))
                    ++line;
                ++i;
            }
            // The loop stopped on the closing star; this moves to the slash.
            ++i;
            tokenStart = -1;
        } else if (c == QLatin1Char('"')) {
            // The whole word before the quote must match, so an identifier that merely ends in R
            // does not start a raw string.
            const QString prefix = tokenStart >= 0 ? src.mid(tokenStart, i - tokenStart) : QString();
            // Raw strings and continued lines advance line while being read, so the opening line
            // is kept apart for the report.
            const int startLine = line;
            QString text;
            static const QStringList rawPrefixes = {QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"),
                                                    QStringLiteral("UR"), QStringLiteral("LR")};
            if (rawPrefixes.contains(prefix)) {
                const int open = src.indexOf(QLatin1Char('('), i + 1);
                if (open < 0)
                    break;
                // For R"x(a "q" b)x" the delimiter is x and the closing text is )x", so the quotes
                // around q do not end the string.
                const QString close = QLatin1Char(')') + src.mid(i + 1, open - i - 1) + QLatin1Char('"');
                int end = src.indexOf(close, open + 1);
                // Without a closing delimiter the rest of the source becomes the text, and the new
                // i ends the scan.
                if (end < 0)
                    end = n;
                text = src.mid(open + 1, end - open - 1);
                // i jumps over the string, so its line breaks have to be counted here.
                line += text.count(QLatin1Char('\n'));
                i = end + close.size() - 1;
            } else {
                for (++i; i < n && src.at(i) != QLatin1Char('"') && src.at(i) != QLatin1Char('\n'); ++i) {
                    // Takes the backslash and then the character after it, so an escaped quote
                    // does not end the literal. An escaped line break continues it and must be
                    // counted, as the outer loop never sees it.
                    if (src.at(i) == QLatin1Char('\\') && i + 1 < n) {
                        text += src.at(i++);
                        if (src.at(i) == QLatin1Char('\n'))
                            ++line;
                    }
                    text += src.at(i);
                }
                if (i < n && src.at(i) == QLatin1Char('\n'))
                    --i;  // unterminated: the line break is counted above
            }
            out.append({startLine, text});
            tokenStart = -1;
        } else if (c == QLatin1Char('\'')) {
            // Leaves tokenStart alone so that a second separator, as in 1'000'000, is recognised
            // too. A prefix such as L in L'x' starts with no digit and goes on to the character
            // literal below.
            if (tokenStart >= 0 && src.at(tokenStart).isDigit())
                continue;  // 1'000
            // Skipping the contents keeps a quote such as '"' from opening a string.
            for (++i; i < n && src.at(i) != QLatin1Char('\'') && src.at(i) != QLatin1Char('\n'); ++i) {
                if (src.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            if (i < n && src.at(i) == QLatin1Char('\n'))
                --i;
            tokenStart = -1;
        } else if (isWord(c)) {
            if (tokenStart < 0)
                tokenStart = i;
        } else if (!(c == QLatin1Char('.') && tokenStart >= 0 && src.at(tokenStart).isDigit())) {
            // Spaces and punctuation end the token, but a point inside a number does not: in
            // 0x1.a'bp3 the token still starts at 0, so the apostrophe counts as a separator.
            tokenStart = -1;
        }
    }
    return out;
}

// The image names in the string literals of a source: "x.png", ":/res/x.png",
// "%1/res/x.png" and the like.
QStringList pngNames(const QString& literal)
{
    // The first character may not be a point or a star, so the filter "*.png" gives no name.
    // Brackets and spaces are in neither set, which cuts "url(%1/res/h.png)" down to
    // "%1/res/h.png".
    static const QRegularExpression re(QStringLiteral("[A-Za-z0-9_%:/\\-][A-Za-z0-9_%:/.\\-]*\\.png\\b"));
    QStringList names;
    auto it = re.globalMatch(literal);
    while (it.hasNext())
        names << it.next().captured(0);
    return names;
}

// Where the program looks for an image it names: a bare name is joined to
// ":/res/" by the code that uses it, ":/..." is a resource path, and ".../res/x"
// without the colon is a file in the res folder beside the program. An empty
// result means the name is a pattern filled in at run time.
QString imagePath(const QString& name)
{
    // Must come before the test for %: "%1/res/h.png" contains one, yet its folder is known, and
    // it becomes the program's folder plus "/res/h.png". ":/res/%1.png" starts with a colon and
    // falls through to the empty result.
    const int res = name.indexOf(QLatin1String("/res/"));
    if (!name.startsWith(QLatin1Char(':')) && res >= 0)
        return QCoreApplication::applicationDirPath() + name.mid(res);
    if (name.contains(QLatin1Char('%')))
        return QString();
    if (!name.contains(QLatin1Char('/')))
        return QStringLiteral(":/res/") + name;
    return name;  // ":/..." as it stands; any other form fails to load and is reported
}

}  // namespace

// Checks images from three sides: a fixed list with sizes, the icon path of each known node type,
// and the names found in the program's sources. For the last, stringLiterals() feeds pngNames(),
// whose names imagePath() turns into paths, one test row each. The scanner has its own rows on
// small snippets.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void namedImagesLoad_data();
    void namedImagesLoad();
    void everyNodeKindHasItsIcon();
    void scannerFindsImageNames_data();
    void scannerFindsImageNames();
    void everyImageTheSourcesNameLoads_data();
    void everyImageTheSourcesNameLoads();
};

void TestResources::namedImagesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize big(32, 32), small(16, 16);
    // A default QSize() is invalid and means that any size will do; namedImagesLoad() then checks
    // only that the image loads.
    const QList<QPair<const char*, QSize>> images = {
        {"app.png", big}, {"new.png", big}, {"open.png", big}, {"save.png", big}, {"saveAs.png", big},
        {"close.png", big}, {"exit.png", big}, {"exitSmall.png", small}, {"smallNew.png", small},
        {"smallOpen.png", small}, {"smallSave.png", small}, {"Model_PLS.png", big}, {"Model_PLS2.png", big},
        {"Model_SVR.png", big}, {"Model_PLSDA.png", big}, {"Model_SVC.png", big},
        {"Model_Validation_Classification.png", big}, {"Model_Validation_Regression.png", big},
        {"Model_Prediction_Classification.png", big}, {"Model_Prediction_Regression.png", big},
        {"Report_CreateNewReport.png", big}, {"Help_Contents.png", big}, {"Help_AboutUs.png", big},
        {"aboutZK.png", small}, {"ribbonMinimize.png", small}, {"ribbonMaximize.png", small},
        {"ZK.png", QSize(64, 64)}, {"StepButtonBK.png", QSize()}, {"OK_Btn.png", small},
        {"Cancel_Btn.png", small}, {"add_Btn.png", small}, {"delete_Btn.png", small},
        {"moveUp_Btn.png", small}, {"moveDown_Btn.png", small}, {"loadBatch_Btn.png", small}};
    for (const auto& image : images)
        QTest::newRow(image.first) << QString::fromLatin1(image.first) << image.second;
    for (int step = 1; step <= 8; ++step) {
        // The empty suffix is the normal state, so eight steps with four states give 32 rows, such
        // as "StepButton3-hover.png".
        for (const char* state : {"", "-hover", "-pressed", "-disabled"}) {
            const QString name = QStringLiteral("StepButton%1%2.png").arg(step).arg(QLatin1String(state));
            QTest::newRow(qPrintable(name)) << name << QSize();
        }
    }
}

void TestResources::namedImagesLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap(QStringLiteral(":/res/") + name);
    QVERIFY(!pixmap.isNull());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

void TestResources::everyNodeKindHasItsIcon()
{
    QVERIFY(!QIcon(QStringLiteral(":/res/app.ico")).isNull());
    for (int type : NodeFactrory::knownTypes()) {
        std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
        QVERIFY(node);
        const QString path = node->GetIconPath();
        // Prints the type in hexadecimal with the path, since one slot covers all types and the
        // failing one would otherwise be unknown.
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(QStringLiteral("type 0x%1: %2").arg(type, 0, 16).arg(path)));
    }
}

void TestResources::scannerFindsImageNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");
    // The ":/res/" literal holds no image name, so only the bare one is expected.
    QTest::newRow("bare name and prefix") << QStringLiteral("f(QIcon(QStringLiteral(\":/res/\") + \"a.png\"));")
                                          << QStringList{QStringLiteral("a.png")};
    QTest::newRow("comments") << QStringLiteral("// \"x.png\"\n/* \"y.png\"\n */ g(\"b.png\"); // c.png")
                              << QStringList{QStringLiteral("b.png")};
    QTest::newRow("escaped quote and char literals")
        << QStringLiteral("s = \"say \\\"hi\\\" :/res/c.png\"; q = '\"'; r = '\\''; t = \"d.png\";")
        << QStringList{QStringLiteral(":/res/c.png"), QStringLiteral("d.png")};
    // Were the apostrophe in 1'000 read as opening a character literal, the scan would run on to
    // the one before x and lose e.png.
    QTest::newRow("digit separator") << QStringLiteral("int n = 1'000; f(\"e.png\"); g('x');")
                                     << QStringList{QStringLiteral("e.png")};
    // The second raw string has an empty delimiter, so it ends at the first )" and the bracket
    // that closes url( stays in the text.
    QTest::newRow("raw string") << QStringLiteral("f(R\"x(a \"q\" b)x\"); g(\"f.png\"); h(R\"(url(:/res/g.png))\");")
                                << QStringList{QStringLiteral("f.png"), QStringLiteral(":/res/g.png")};
    QTest::newRow("file filter") << QStringLiteral("tr(\"Images (*.png)\")") << QStringList();
    QTest::newRow("style sheet") << QStringLiteral("\"QDialog{background-image: url(%1/res/h.png);}\"")
                                 << QStringList{QStringLiteral("%1/res/h.png")};
}

void TestResources::scannerFindsImageNames()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const auto& literal : stringLiterals(source))
        found << pngNames(literal.second);
    // Order counts here: names must come out as they stand in the source.
    QCOMPARE(found, expected);
}

// Scans the program's sources when the test runs, so that an image named by
// new code but missing from the resources fails here.
void TestResources::everyImageTheSourcesNameLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("where");
    // QStringLiteral accepts only a string literal, so the build has to define this macro as a
    // quoted path.
    const QDir root(QStringLiteral(LUMETRIX_SOURCE_ROOT));
    QMap<QString, QString> paths;  // path -> first place that names it
    for (const char* folder : {"app", "project", "tables", "plot2d", "import", "params", "batch", "pretreat",
                               "modeling", "results", "predict", "varsel", "workflow", "libs"}) {
        // A renamed or missing folder fails here instead of being scanned as empty.
        QVERIFY2(root.exists(QLatin1String(folder)), folder);
        QDirIterator it(root.filePath(QLatin1String(folder)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString src = QString::fromUtf8(file.readAll());
            for (const auto& literal : stringLiterals(src)) {
                for (const QString& name : pngNames(literal.second)) {
                    const QString path = imagePath(name);
                    // An image named in many places gets one row, labelled with the file and line
                    // where the scan met it first. Patterns have an empty path and are left out.
                    if (!path.isEmpty() && !paths.contains(path))
                        paths.insert(path, root.relativeFilePath(file.fileName()) + QLatin1Char(':') +
                                               QString::number(literal.first));
                }
            }
        }
    }
    // Guards against a scan that finds nothing, which would leave the test without rows to fail.
    QVERIFY(paths.contains(QStringLiteral(":/res/OK_Btn.png")));
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestResources::everyImageTheSourcesNameLoads()
{
    QFETCH(QString, path);
    QFETCH(QString, where);
    // Passing both texts to one arg() call fills the markers together, so a % within the path is
    // not taken for a marker.
    const QString message = QStringLiteral("%1, named at %2").arg(path, where);
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(message));
    QVERIFY2(!QIcon(path).isNull(), qPrintable(message));
}

// QPixmap and QIcon need a GUI application object, which this macro's main() creates before the
// tests run.
QTEST_MAIN(TestResources)
#include "test_resources.moc"
