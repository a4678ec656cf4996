// The file preview panel under Xvfb: files are ticked in its folder tree,
// previewed (text, .xls, .xlsx, SPC), and handed to a matrix node by Apply,
// as a new matrix, as rows of a matrix with an X axis or without one.
#include "import/core/SheetModel.h"
#include "import/core/spcfileViewModel.h"
#include "import/tree_view.h"
#include "legacy/group_box.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include "support/XlsWorkbookFixture.h"

#include <cstring>
#include <map>
#include <utility>

using KVB::Interfaces::NodeMatrix;

namespace {

// ---------------------------------------------------------------- message boxes

// Answers the modal message boxes that show up while it lives: each takes
// the next queued answer (Yes when none is queued, or the box's only
// button), and its title, text, buttons and parent are recorded.
class Answerer : public QObject
{
public:
    // A snapshot copied out of the message box, because the box itself belongs to the code that
    // raised it and may be gone by the time a test looks at the record.
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool hasParent = false;
    };
    QVector<Box> boxes;
    // Taken from the front as boxes appear, so the order of queueing must match the order of the
    // questions. An answer is used up even when the box does not offer it.
    QList<QMessageBox::StandardButton> answers;

    Answerer()
    {
        // A modal box runs its own event loop inside the call that raised it, and this timer keeps
        // firing in that loop. An Answerer must therefore exist before the action that may raise a
        // box; otherwise the test would hang in it.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The cast gives null both when nothing modal is open and when the modal widget is
            // another kind of dialog, and the tick then does nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The record is made before the answer is given, since the answer ends the box's modal
            // loop and lets the tested code go on.
            boxes.append({box->windowTitle(), box->text(), box->standardButtons(), box->parentWidget() != nullptr});
            QMessageBox::StandardButton answer = answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
            // An answer the box does not offer is exchanged for Ok if there is an Ok button, else
            // for Yes. With an empty queue and a box that has just Ok, Yes is tried first and
            // becomes Ok.
            if (!(box->standardButtons() & answer))
                answer = box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
            // Clicking the real button sets the result the caller reads. If the box has no such
            // button, done() still closes it so the test cannot stall.
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->done(answer);
        });
        m_timer.start();
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Box& b : boxes)
            out << b.text;
        return out;
    }

private:
    QTimer m_timer;
};

// ---------------------------------------------------------------- fixtures

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    // The file is opened without the Text flag, so carriage returns and zero bytes reach the disk
    // unchanged. It is closed and flushed when f leaves scope, before the caller hands the path to
    // the panel. A failure ends the whole test run.
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

using XlsFixture::Cells;
using XlsFixture::put;
using XlsFixture::xlsWorkbook;

// Bitwise CRC-32 with the reflected polynomial, the checksum zip entries carry. Empty input gives
// 0, because the starting value is inverted again at the end.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast to an unsigned byte matters: where char is signed, a byte such as 0x80 would be
        // sign-extended and disturb the upper 24 bits as well.
        crc ^= quint8(ch);
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A zip archive whose entries are stored uncompressed.
QByteArray storedZip(const QVector<std::pair<QByteArray, QByteArray>>& entries)
{
    // The local headers with their data and the central directory grow side by side in one pass.
    // The directory is appended at the end, where a zip reader looks for it.
    QByteArray out, central;
    for (const auto& e : entries) {
        // Taken before the local header is written, so the directory record below points at the
        // start of that header. For the first entry it is 0.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(e.second);
        put<quint32>(out, 0x04034b50);
        // Version needed, flags, method, time and date. Method 0 means stored. The date 0x21 is 1
        // * 32 + 1, month 1 and day 1, because a zero date would name month 0.
        for (quint16 v : {quint16(20), quint16(0), quint16(0), quint16(0), quint16(0x21)})
            put<quint16>(out, v);
        put<quint32>(out, crc);
        // The compressed and the uncompressed size are the same number here, since the entry is
        // stored as it is.
        put<quint32>(out, quint32(e.second.size()));
        put<quint32>(out, quint32(e.second.size()));
        put<quint16>(out, quint16(e.first.size()));
        put<quint16>(out, 0);
        out += e.first + e.second;

        put<quint32>(central, 0x02014b50);
        // One value more than in the local header: the directory record also starts with the
        // version that made the entry. The remaining fields have to agree with the local ones.
        for (quint16 v : {quint16(20), quint16(20), quint16(0), quint16(0), quint16(0), quint16(0x21)})
            put<quint16>(central, v);
        put<quint32>(central, crc);
        put<quint32>(central, quint32(e.second.size()));
        put<quint32>(central, quint32(e.second.size()));
        put<quint16>(central, quint16(e.first.size()));
        // Extra field length, comment length, disk number and internal attributes, all zero; the
        // external attributes follow as one 32-bit zero.
        for (int i = 0; i < 4; ++i)
            put<quint16>(central, 0);
        put<quint32>(central, 0);
        put<quint32>(central, offset);
        central += e.first;
    }
    // Must be read before the directory is appended, because the closing record needs the place
    // where the directory begins.
    const quint32 centralOffset = quint32(out.size());
    out += central;
    put<quint32>(out, 0x06054b50);
    put<quint16>(out, 0);
    put<quint16>(out, 0);
    // The entry count is written twice, for this disk and for the whole archive, which are the
    // same in a single-part zip. Being 16 bits wide, it holds at most 65535.
    put<quint16>(out, quint16(entries.size()));
    put<quint16>(out, quint16(entries.size()));
    put<quint32>(out, quint32(central.size()));
    put<quint32>(out, centralOffset);
    put<quint16>(out, 0);
    return out;
}

// An .xlsx workbook of sheets given as rows of cells: a cell that reads as
// a number is stored as one, any other as an inline string.
QByteArray xlsxWorkbook(const QVector<std::pair<QByteArray, QVector<QStringList>>>& sheets)
{
    // The beginning shared by the package and spreadsheet namespaces; the pieces below are built
    // by appending to it.
    const QByteArray ns = "http://schemas.openxmlformats.org/";
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"" + ns
                       + "package/2006/content-types\"><Default Extension=\"rels\" "
                         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    QByteArray rootRels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + ns
                          + "package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + ns
                          + "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                            "</Relationships>";
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + ns
                          + "spreadsheetml/2006/main\" xmlns:r=\"" + ns
                          + "officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + ns
                      + "package/2006/relationships\">";
    QVector<std::pair<QByteArray, QByteArray>> parts;
    for (int s = 0; s < sheets.size(); ++s) {
        // Numbered from 1. The same number goes into the sheet id, the relationship id and the
        // name of the worksheet part, and these must agree for a reader to get from the sheet's
        // name to its cells.
        const QByteArray id = QByteArray::number(s + 1);
        workbook += "<sheet name=\"" + sheets[s].first + "\" sheetId=\"" + id + "\" r:id=\"rId" + id + "\"/>";
        rels += "<Relationship Id=\"rId" + id + "\" Type=\"" + ns
                + "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet" + id + ".xml\"/>";
        QByteArray data;
        const QVector<QStringList>& rows = sheets[s].second;
        for (int r = 0; r < rows.size(); ++r) {
            data += "<row r=\"" + QByteArray::number(r + 1) + "\">";
            for (int c = 0; c < rows[r].size(); ++c) {
                // A single letter names the column, so a row may have at most 26 cells. Row index
                // 0 and column index 2 give C1.
                const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r + 1);
                bool number = false;
                // Only the success flag is used. "1.5" becomes a numeric cell with its text copied
                // unchanged, so no digits are lost; "name" and an empty cell become inline
                // strings. Text goes into the XML unescaped, so fixtures must keep to characters
                // that XML takes literally.
                rows[r][c].toDouble(&number);
                if (number)
                    data += "<c r=\"" + ref + "\"><v>" + rows[r][c].toUtf8() + "</v></c>";
                else
                    data += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + rows[r][c].toUtf8() + "</t></is></c>";
            }
            data += "</row>";
        }
        parts.append({"xl/worksheets/sheet" + id + ".xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + ns
                          + "spreadsheetml/2006/main\"><sheetData>" + data + "</sheetData></worksheet>"});
    }
    workbook += "</sheets></workbook>";
    // The id 99 keeps the styles relationship apart from the sheets, whose ids count up from 1, as
    // long as there are fewer than 99 of them.
    rels += "<Relationship Id=\"rId99\" Type=\"" + ns
            + "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>";
    // The smallest style sheet for these workbooks: one font, one fill and one cell format. The
    // cells name no style, so they use format 0.
    const QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + ns
                              + "spreadsheetml/2006/main\"><fonts count=\"1\"><font><sz val=\"11\"/>"
                                "<name val=\"Calibri\"/></font></fonts><fills count=\"1\"><fill>"
                                "<patternFill patternType=\"none\"/></fill></fills><cellXfs count=\"1\">"
                                "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\"/></cellXfs></styleSheet>";
    QVector<std::pair<QByteArray, QByteArray>> entries = {{"[Content_Types].xml", types},
                                                          {"_rels/.rels", rootRels},
                                                          {"xl/workbook.xml", workbook},
                                                          {"xl/_rels/workbook.xml.rels", rels},
                                                          {"xl/styles.xml", styles}};
    return storedZip(entries + parts);
}

// A GRAMS SPC file (0x4B, little-endian, 32-bit float values).
// Evenly spaced: one Y array per subfile between firstX and lastX.
QByteArray spcEven(double firstX, double lastX, const QVector<QVector<float>>& ys)
{
    // A 512-byte main header, then for each subfile a 32-byte subheader followed by its values. No
    // X array is stored; the reader derives X from the two ends and the point count. At least one
    // subfile is needed, since the count is taken from the first, and all must have that length.
    QByteArray b(512, '\0');
    b[1] = char(0x4B);
    // The exponent byte 0x80 marks the values as floats instead of scaled integers. Each subheader
    // repeats it below.
    b[3] = char(0x80);
    qToLittleEndian<quint32>(quint32(ys.first().size()), b.data() + 4);
    qToLittleEndian<double>(firstX, b.data() + 8);
    qToLittleEndian<double>(lastX, b.data() + 16);
    qToLittleEndian<quint32>(quint32(ys.size()), b.data() + 24);
    for (const QVector<float>& y : ys) {
        QByteArray sub(32, '\0');
        sub[1] = char(0x80);
        b += sub;
        for (float v : y)
            put<float>(b, v);
    }
    return b;
}

// X and Y per subfile.
QByteArray spcXY(const QVector<std::pair<QVector<float>, QVector<float>>>& subfiles)
{
    QByteArray b(512, '\0');
    // The flags say that X values are stored, that every subfile has an X array of its own, and
    // that there may be several subfiles.
    b[0] = char(0x80 | 0x40 | 0x04);
    b[1] = char(0x4B);
    b[3] = char(0x80);
    qToLittleEndian<quint32>(quint32(subfiles.size()), b.data() + 24);
    for (const auto& s : subfiles) {
        QByteArray sub(32, '\0');
        sub[1] = char(0x80);
        // With X per subfile the point count stands in the subheader, at offset 16, and the count
        // in the main header stays 0. It is taken from the X array, so the Y array must have the
        // same length.
        qToLittleEndian<quint32>(quint32(s.first.size()), sub.data() + 16);
        b += sub;
        for (float v : s.first)
            put<float>(b, v);
        for (float v : s.second)
            put<float>(b, v);
    }
    return b;
}

// The last row is ended by a newline too, so {"1;2", "3;4"} gives "1;2", newline, "3;4", newline.
// The tests thereby rely on a final newline adding no empty row.
QByteArray lines(const QStringList& rows)
{
    return rows.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Seventeen significant digits tell any two different doubles apart, so comparing these strings is
// an exact comparison, and a failure prints the whole row. Whole numbers stay short: 10, 20, 30
// become "10,20,30".
QString joined(const arma::rowvec& v)
{
    QStringList parts;
    for (double x : v)
        parts << QString::number(x, 'g', 17);
    return parts.join(QLatin1Char(','));
}

// ---------------------------------------------------------------- the panel

struct Panel
{
    // Declared before the panel, which is given its address. Members are destroyed in reverse
    // order, so the node outlives the panel.
    NodeMatrix node{QStringLiteral("M")};
    group_box box{&node};

    Panel()
    {
        // The panel has to be shown, because isVisible() on a child is true only when its
        // ancestors are visible as well.
        box.resize(1400, 900);
        box.show();
    }

    // Moves the tree to the folder and ticks the files in this order.
    void pick(const QString& folder, const QStringList& names)
    {
        // The move comes first, since the names are looked up in the list of the folder just
        // opened.
        box.folderTree()->locatePath(folder);
        QTreeWidget* list = box.folderTree()->fileList();
        for (const QString& name : names) {
            // Exactly one match is required. A missing or ambiguous name ends the run here, which
            // is clearer than a later comparison failing for want of a file.
            const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            if (found.size() != 1)
                qFatal("no file %s in the list", qPrintable(name));
            // Setting the check state emits the item's change signal, as a user's click on the
            // tick does. A file already ticked would emit nothing.
            found.first()->setCheckState(0, Qt::Checked);
        }
    }
    QTreeWidgetItem* listed(const QString& name) const
    {
        // Unlike pick(), this reports a missing or ambiguous name by returning null and leaves the
        // check to the caller.
        const QList<QTreeWidgetItem*> found =
            box.folderTree()->fileList()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.first() : nullptr;
    }
    QStringList files() const
    {
        QStringList out;
        for (int i = 0; i < box.fileList()->count(); ++i)
            out << box.fileList()->itemText(i);
        return out;
    }
    // Asked for anew every time, because the kind of model depends on the previewed file: the
    // tests meet a sheet model, a standard item model and an SPC model.
    QAbstractItemModel* model() const { return box.previewView()->model(); }
    // The preview's texts, row by row.
    QVector<QStringList> shown() const
    {
        // Reads the model and not the view, so rows and columns hidden by the drop settings would
        // still be listed. The texts are the displayed ones, which for .xls may be rounded.
        // Without a model the result is empty.
        QVector<QStringList> out;
        QAbstractItemModel* m = model();
        for (int r = 0; m && r < m->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < m->columnCount(); ++c)
                row << m->index(r, c).data().toString();
            out << row;
        }
        return out;
    }
    // Chooses the X source as the user does.
    void xSource(int index) { box.xSource()->setCurrentIndex(index); }
    // Call this after choosing the X source or typing an X row, since both of these rewrite the
    // three fields.
    void targeted(const QString& s, const QString& e, const QString& p)
    {
        box.targetedStartEdit()->setText(s);
        box.targetedEndEdit()->setText(e);
        box.targetedPointsEdit()->setText(p);
    }
    QStringList targetedTexts() const
    {
        return {box.targetedStartEdit()->text(), box.targetedEndEdit()->text(), box.targetedPointsEdit()->text()};
    }
    const arma::mat& values() const
    {
        // Stands in for the matrix while the node has none, so a test can ask for n_rows and read
        // 0 without a null check. It is static because a reference to it is returned.
        static const arma::mat none;
        return node.getMat() ? *node.getMat() : none;
    }
};

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills a table
// for its namesake, which then runs once per row. Panels and folders are local to the slots, so
// the tests do not depend on each other.
class TestGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void metaMethods();
    void fileListFollowsTheTree();
    void textSeparators_data();
    void textSeparators();
    void targetedAxisFromTheXRow_data();
    void targetedAxisFromTheXRow();
    void typedCountIsTheDataColumns();
    void newMatrixFromXRow_data();
    void newMatrixFromXRow();
    void xRowThatIsNoAxis_data();
    void xRowThatIsNoAxis();
    void xRowOutsideTheBlock();
    void interleavedXRows();
    void newMatrixWithoutX();
    void allFilesInOneApply();
    void nodeWithXNeedsTargetedAxis();
    void nodeWithXFromTypedAxis();
    void nodeWithoutX();
    void xlsPreviewKeepsFullPrecision();
    void skipTakesSheetsThenTheFile();
    void xlsxPreview();
    void spcPreview_data();
    void spcPreview();
    void spcSpectraIntoNewMatrix();
    void hostileFiles_data();
    void hostileFiles();
};

void TestGroupBox::metaMethods()
{
    // The static meta-object is enough here, so no panel has to be built.
    const QMetaObject* mo = &group_box::staticMetaObject;
    QStringList own;
    // Starting at methodOffset() leaves out what the base classes declare. The signatures are in
    // moc's normalized form, where a const reference to QString reads as plain QString.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        own << QString::fromLatin1(mo->method(i).methodSignature());
    const QStringList expected = {"getMat(const arma::mat*)", "setComboBox(QTreeWidgetItem*,int)",
                                  "clearComBoxItems(QString)", "dataPreview(QString)", "excelFileView(QString)",
                                  "spcFileView()", "isContainX(int)", "btnOKRespond()", "btnAppRespond()",
                                  "isSpacing(bool)", "isTab(bool)", "isComma(bool)", "isSemicolon(bool)",
                                  "rowDeleted(int)", "colDeleted(int)", "rowSelectHeaders(int)",
                                  "colSelectHeaders(int)", "isTrs(int)", "delSpinBoxChange(int)",
                                  "conSpinBoxChange(int)", "sameChange(QString)"};
    // The order is compared as well as the names. moc lists signals before slots, so the one
    // signal must come first.
    QCOMPARE(own, expected);
    QCOMPARE(mo->method(mo->methodOffset()).methodType(), QMetaMethod::Signal);
}

void TestGroupBox::fileListFollowsTheTree()
{
    QTemporaryDir dir, other;
    // These files use semicolons, and the test touches no separator box: this is how the panel
    // splits text when left as it starts.
    writeFile(dir, QStringLiteral("a.txt"), lines({"1;2", "3;4"}));
    writeFile(dir, QStringLiteral("b.csv"), lines({"5;6;7"}));
    writeFile(dir, QStringLiteral("c.txt"), lines({"8"}));
    Panel p;
    QVERIFY(!p.box.applyButton()->isEnabled());
    // Ticked against the alphabetical order, to show that the panel's list follows the order of
    // ticking and not that of the folder.
    p.pick(dir.path(), {"b.csv", "a.txt"});
    QCOMPARE(p.box.folder(), dir.path());
    QCOMPARE(p.files(), QStringList({"b.csv", "a.txt"}));
    // The first file is previewed; the buttons wake up with a table.
    QCOMPARE(p.shown(), QVector<QStringList>({{"5", "6", "7"}}));
    QCOMPARE(p.box.filePath(), dir.filePath(QStringLiteral("b.csv")));
    QVERIFY(p.box.applyButton()->isEnabled());
    QVERIFY(p.box.okButton()->isEnabled());
    QVERIFY(p.box.sheetList()->isHidden());

    // Unticking a file that is not in the list changes nothing.
    QTreeWidgetItem* c = p.listed(QStringLiteral("c.txt"));
    QVERIFY(c);
    // The slot is called directly with an item that was never ticked, which the tree itself would
    // not report as a change.
    p.box.setComboBox(c, 0);
    QCOMPARE(p.files(), QStringList({"b.csv", "a.txt"}));

    // Unticking the current file takes it off; the next one is previewed.
    p.listed(QStringLiteral("b.csv"))->setCheckState(0, Qt::Unchecked);
    // The panel moves on without being told: a.txt becomes current and its two rows replace the
    // single row of b.csv.
    QCOMPARE(p.files(), QStringList({"a.txt"}));
    QCOMPARE(p.shown(), QVector<QStringList>({{"1", "2"}, {"3", "4"}}));

    // Another folder empties the list.
    p.box.folderTree()->locatePath(other.path());
    QCOMPARE(p.box.folder(), other.path());
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::textSeparators_data()
{
    QTest::addColumn<QByteArray>("content");
    // The letters name the boxes to tick; boxes not named are unticked, and an empty string means
    // none is ticked.
    QTest::addColumn<QString>("separators");   // s t c ; in that order
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QVector<QStringList>>("expected");

    // Neighbouring spaces count as one separator, so no empty cells arise between the numbers.
    QTest::newRow("runs of spaces") << QByteArray("1   2    3\n") << "s" << false
                                    << QVector<QStringList>{{"1", "2", "3"}};
    // Commas are not merged, in contrast to spaces: the gap between them is a cell of its own,
    // with empty text.
    QTest::newRow("two commas in a row") << QByteArray("1,,2\n") << "c" << false
                                         << QVector<QStringList>{{"1", "", "2"}};
    // With tab alone, blanks inside a cell and before it belong to the text. The carriage return
    // of the line end does not show up in the last cell.
    QTest::newRow("tab keeps blanks") << QByteArray("a b\tc\t d\r\n") << "t" << false
                                      << QVector<QStringList>{{"a b", "c", " d"}};
    QTest::newRow("separator at the end") << QByteArray("1,2,\n3,4,\n") << "c" << false
                                          << QVector<QStringList>{{"1", "2", ""}, {"3", "4", ""}};
    // Two blanks on either side of the separator come out as one. The second line has a single
    // cell and is padded to the width of the first.
    QTest::newRow("no box: semicolon") << QByteArray("1;2  ;  3\n4\n") << "" << false
                                       << QVector<QStringList>{{"1", "2 ", " 3"}, {"4", "", ""}};
    // When both boxes are ticked the space decides, and the comma stays inside the cell.
    QTest::newRow("space before comma") << QByteArray("1,2 3\n") << "sc" << false
                                        << QVector<QStringList>{{"1,2", "3"}};
    QTest::newRow("semicolon box alone") << QByteArray("1,2;3\n") << ";" << false
                                         << QVector<QStringList>{{"1,2", "3"}};
    // Two lines of three and two cells become three rows of two; the cell missing from the second
    // line ends up as the empty text at the bottom right.
    QTest::newRow("transposed") << QByteArray("1,2,3\n4,5\n") << "c" << true
                                << QVector<QStringList>{{"1", "4"}, {"2", "5"}, {"3", ""}};
}

void TestGroupBox::textSeparators()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, separators);
    QFETCH(bool, transposed);
    QFETCH(QVector<QStringList>, expected);

    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("t.txt"), content);
    Panel p;
    // The boxes are set before the file is picked, so the very first reading already uses them.
    p.box.spaceBox()->setChecked(separators.contains('s'));
    p.box.tabBox()->setChecked(separators.contains('t'));
    p.box.commaBox()->setChecked(separators.contains('c'));
    p.box.semicolonBox()->setChecked(separators.contains(';'));
    p.box.transposeBox()->setChecked(transposed);
    p.pick(dir.path(), {"t.txt"});
    QCOMPARE(p.shown(), expected);
    QVERIFY(qobject_cast<QStandardItemModel*>(p.model()));

    // Toggling the transpose box reads the file again the other way round.
    p.box.transposeBox()->setChecked(!transposed);
    // Turned round, the counts swap: a table expected as 1 by 3 must now be 3 by 1. Every data row
    // therefore needs at least one expected row.
    QCOMPARE(p.model()->rowCount(), expected.first().size());
    QCOMPARE(p.model()->columnCount(), expected.size());
}

void TestGroupBox::targetedAxisFromTheXRow_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("xRow");
    QTest::addColumn<QStringList>("expected");

    const QByteArray file = "400.8,600,999.6\n-3.7,0,5.9\n";
    // Start and end lose their fractions, 400.8 to 400 and 999.6 to 999, without rounding. The
    // third field is the number of values in the row.
    QTest::newRow("whole units of the X row") << file << "1" << QStringList{"400", "999", "3"};
    // Rounding down would give -4 here; -3.7 has to become -3.
    QTest::newRow("truncated toward zero") << file << "2" << QStringList{"-3", "5", "3"};
    // Rows are counted from 1, so 0 names none. Like a row past the end or a text that is no
    // number, it sets the three fields to zero and raises no message.
    QTest::newRow("row 0") << file << "0" << QStringList{"0", "0", "0"};
    QTest::newRow("beyond the rows") << file << "3" << QStringList{"0", "0", "0"};
    QTest::newRow("no number") << file << "x" << QStringList{"0", "0", "0"};
}

void TestGroupBox::targetedAxisFromTheXRow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, xRow);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("x.csv"), content);
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"x.csv"});
    // Index 0 means no X source, 1 a row of the file and 2 an axis typed by hand. Each choice
    // turns on its own fields and turns off the others.
    p.xSource(1);
    QVERIFY(p.box.xRowEdit()->isEnabled());
    QVERIFY(!p.box.typedStartEdit()->isEnabled());
    // The fields must follow the text as soon as it changes; no Enter is sent.
    p.box.xRowEdit()->setText(xRow);
    QCOMPARE(p.targetedTexts(), expected);

    // No X source: the fields are off and empty.
    p.xSource(0);
    QVERIFY(!p.box.xRowEdit()->isEnabled());
    QVERIFY(!p.box.targetedStartEdit()->isEnabled());
    QCOMPARE(p.targetedTexts(), QStringList({"", "", ""}));
    QVERIFY(p.box.xRowEdit()->text().isEmpty());
}

void TestGroupBox::typedCountIsTheDataColumns()
{
    QTemporaryDir dir;
    QStringList row;
    for (int i = 0; i < 105; ++i)
        row << QString::number(i);
    // Two equal rows of 105 columns, so what is counted can only be columns.
    writeFile(dir, QStringLiteral("w.csv"), lines({row.join(','), row.join(',')}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"w.csv"});
    p.box.dropBox()->setChecked(true);
    p.box.dropColumnsBox()->setValue(1);
    p.box.headerBox()->setChecked(true);
    p.box.headerColumnsBox()->setValue(3);
    p.box.headerRowsBox()->setValue(1);
    p.xSource(2);
    // 105 columns less 1 dropped and 3 holding names leave 101. All the column counts are set
    // before the source is chosen, so they are known when this field is filled.
    QCOMPARE(p.box.typedCountEdit()->text(), QStringLiteral("101"));
    QVERIFY(p.box.typedStartEdit()->isEnabled());
    QVERIFY(!p.box.xRowEdit()->isEnabled());
    // A typed axis has no header rows.
    QCOMPARE(p.box.headerRowsBox()->value(), 0);
    QVERIFY(!p.box.headerRowsBox()->isEnabled());
    // Dropped columns are hidden in the preview.
    QVERIFY(p.box.previewView()->isColumnHidden(0));
    QVERIFY(!p.box.previewView()->isColumnHidden(1));
    // Leaving the typed axis gives the header row field back to the user.
    p.xSource(0);
    QVERIFY(p.box.headerRowsBox()->isEnabled());
}

void TestGroupBox::newMatrixFromXRow_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("points");

    QTest::newRow("the file's own axis") << "400" << "100";
    // Half steps from 300: below 400 nothing was measured; above it every
    // point lies between two measured ones.
    QTest::newRow("wider and finer") << "300" << "399";
}

void TestGroupBox::newMatrixFromXRow()
{
    QFETCH(QString, start);
    QFETCH(QString, points);

    // The X row 400 ... 499 and three straight spectra 2x + k.
    QTemporaryDir dir;
    QStringList rows;
    QStringList axis;
    for (int x = 400; x <= 499; ++x)
        axis << QString::number(x);
    rows << axis.join(',');
    // Straight lines make the expected values exact: linear interpolation between two measured
    // points of 2x + k gives 2x + k again.
    for (int k = 1; k <= 3; ++k) {
        QStringList y;
        for (int x = 400; x <= 499; ++x)
            y << QString::number(2 * x + k);
        rows << y.join(',');
    }
    writeFile(dir, QStringLiteral("x.csv"), lines(rows));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"x.csv"});
    p.xSource(1);
    p.box.xRowEdit()->setText(QStringLiteral("1"));
    // Typing the row number has filled these in. The test then changes start and points and leaves
    // the end at 499.
    QCOMPARE(p.targetedTexts(), QStringList({"400", "499", "100"}));
    p.box.targetedStartEdit()->setText(start);
    p.box.targetedPointsEdit()->setText(points);

    // It has to live before the click, since a message box would otherwise block inside it. The
    // check after the click shows that none came up.
    Answerer answers;
    p.box.applyButton()->click();
    QVERIFY(answers.boxes.isEmpty());

    const int n = points.toInt();
    // From 300 to 499 in 399 points the step is 199 / 398 = 0.5, so the first 200 points, up to
    // 399.5, lie below the measured range. From 400 in 100 points the step is 1.
    const arma::rowvec target = arma::linspace<arma::rowvec>(start.toDouble(), 499, arma::uword(n));
    QCOMPARE(p.values().n_rows, arma::uword(3));
    QCOMPARE(p.values().n_cols, arma::uword(n));
    // Compared digit for digit, so the node's axis must come out exactly as linspace yields it.
    QCOMPARE(joined(p.node.getRowX()), joined(target));
    for (arma::uword j = 0; j < target.n_elem; ++j) {
        for (arma::uword k = 0; k < 3; ++k) {
            // Below 400 the result is 0 and is not extended from the first measured values. For
            // the first spectrum at 400.5 the expected value is 2 * 400.5 + 1 = 802.
            const double want = target[j] < 400 ? 0.0 : 2 * target[j] + double(k + 1);
            QVERIFY2(std::abs(p.values()(k, j) - want) < 1e-9,
                     qPrintable(QStringLiteral("row %1 at %2: %3").arg(k).arg(target[j]).arg(p.values()(k, j))));
        }
    }
    // The outer list has one entry per level of names. The file has no name column, so there is
    // just the level built from the file name and a running number.
    QCOMPARE(p.node.getRowNames().size(), 1);
    QCOMPARE(p.node.getRowNames().first(), QStringList({"x.csv_1", "x.csv_2", "x.csv_3"}));
    QCOMPARE(p.box.appliedStartEdit()->text(), start);
    QCOMPARE(p.box.appliedEndEdit()->text(), QStringLiteral("499"));
    QCOMPARE(p.box.appliedPointsEdit()->text(), points);
    // A file that has been taken leaves the list.
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::xRowThatIsNoAxis_data()
{
    QTest::addColumn<QString>("xRow");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileStays");

    // Yes removes the file from the list and No keeps it; the node gets nothing either way.
    QTest::newRow("rises and falls, Yes") << "1,5,9,5,2" << int(QMessageBox::Yes) << false;
    QTest::newRow("rises and falls, No") << "1,5,9,5,2" << int(QMessageBox::No) << true;
    // Equal values give the axis no direction, so it is refused like one that turns back.
    QTest::newRow("constant") << "7,7,7,7,7" << int(QMessageBox::Yes) << false;
    QTest::newRow("falls to its start") << "1,2,3,2,1" << int(QMessageBox::Yes) << false;
}

void TestGroupBox::xRowThatIsNoAxis()
{
    QFETCH(QString, xRow);
    QFETCH(int, answer);
    QFETCH(bool, fileStays);

    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("n.csv"), lines({xRow, "1,2,3,4,5"}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"n.csv"});
    p.xSource(1);
    p.box.xRowEdit()->setText(QStringLiteral("1"));
    // A complete target axis is supplied, so the question that follows is about the X row and not
    // about missing parameters.
    p.targeted("1", "5", "5");

    Answerer answers;
    // A single answer is queued for the single box expected.
    answers.answers << QMessageBox::StandardButton(answer);
    p.box.applyButton()->click();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Warning!"));
    QCOMPARE(answers.boxes[0].text,
             QStringLiteral("No Chemical Coordinate Included in the Current File, Skip it the Next One?"));
    QCOMPARE(answers.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(!answers.boxes[0].hasParent);
    // The row below the bad X row is perfectly readable, yet neither it nor an axis may reach the
    // node.
    QVERIFY(p.node.isMatEmpty());
    QVERIFY(p.node.isX_Empty());
    QCOMPARE(p.files(), fileStays ? QStringList{"n.csv"} : QStringList{});
}

void TestGroupBox::xRowOutsideTheBlock()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("o.csv"), lines({"10,20,30", "1,2,3", "4,5,6"}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"o.csv"});
    p.xSource(1);
    p.box.xRowEdit()->setText(QStringLiteral("9"));
    // This comes after the row number, because row 9 of a three-row file has just set the fields
    // to zero.
    p.targeted("10", "30", "3");

    Answerer answers;
    // No answer is queued, so the Answerer says Yes.
    p.box.applyButton()->click();
    QCOMPARE(answers.texts(), QStringList({"Chemical Coordinate of the Current File is Illegal. whether to Make "
                                           "the First Row as New Coordinate?"}));
    // Yes: the first data row is the X row.
    QCOMPARE(joined(p.node.getRowX()), QStringLiteral("10,20,30"));
    // The first of the three rows has become the axis, which leaves two spectra.
    QCOMPARE(p.values().n_rows, arma::uword(2));
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("4,5,6"));
}

void TestGroupBox::interleavedXRows()
{
    // Six data rows, X row first, under a column of names.
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("i.csv"),
              lines({"x,400,500,600,700", "s1,1,2,3,4", "x,400,500,600,700", "s2,5,6,7,8", "x,400,500,600,700",
                     "s3,9,10,11,12"}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"i.csv"});
    p.box.headerBox()->setChecked(true);
    // The name column is set aside before the X row is chosen. Row 1 then starts at 400 and has 4
    // values, as the target fields show.
    p.box.headerColumnsBox()->setValue(1);
    p.box.interleavedBox()->setChecked(true);
    p.xSource(1);
    p.box.xRowEdit()->setText(QStringLiteral("1"));
    QCOMPARE(p.targetedTexts(), QStringList({"400", "700", "4"}));

    Answerer answers;
    p.box.applyButton()->click();
    QVERIFY(answers.boxes.isEmpty());
    // Six rows make three pairs of X and Y, and the Y row of each pair is kept.
    QCOMPARE(p.values().n_rows, arma::uword(3));
    QCOMPARE(joined(p.values().row(0)), QStringLiteral("1,2,3,4"));
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("5,6,7,8"));
    QCOMPARE(joined(p.values().row(2)), QStringLiteral("9,10,11,12"));
    // One name per spectrum; the name column gives the spectra's own names.
    QCOMPARE(p.node.getRowNames(), QVector<QStringList>({{"i.csv_1", "i.csv_2", "i.csv_3"}, {"s1", "s2", "s3"}}));
}

void TestGroupBox::newMatrixWithoutX()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("h.csv"), lines({"skip,me,too,please", "id,a,b,c", "s1,1,2,3", "s2,4,5,6"}));
    writeFile(dir, QStringLiteral("one.csv"), lines({"id,a,b,c", "only,7,8,9"}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"h.csv"});
    p.box.dropBox()->setChecked(true);
    // Four rows, less one dropped and one of headings, leave the two spectra s1 and s2.
    p.box.dropRowsBox()->setValue(1);
    QVERIFY(p.box.previewView()->isRowHidden(0));
    p.box.headerBox()->setChecked(true);
    // Heading rows are counted after the dropped ones, so the names come from the second line of
    // the file. Its first cell, "id", lies in the name column and is no column name.
    p.box.headerRowsBox()->setValue(1);
    p.box.headerColumnsBox()->setValue(1);

    Answerer answers;
    p.box.applyButton()->click();
    QVERIFY(answers.boxes.isEmpty());
    QCOMPARE(p.values().n_rows, arma::uword(2));
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("4,5,6"));
    QVERIFY(p.node.isX_Empty());
    QCOMPARE(p.node.getColNames(), QVector<QStringList>({{"a", "b", "c"}}));
    QCOMPARE(p.node.getRowNames(), QVector<QStringList>({{"h.csv_1", "h.csv_2"}, {"s1", "s2"}}));
    // Without an axis there is nothing to report in the fields of the applied axis.
    QVERIFY(p.box.appliedPointsEdit()->text().isEmpty());

    // A file of one row names it after the file alone.
    NodeMatrix second(QStringLiteral("N"));
    // From here on Apply fills the second node; the first one keeps what it has.
    p.box.setTargetMatrix(&second);
    p.pick(dir.path(), {"one.csv"});
    // The counts are entered again for this file. It has two rows and one of them is a heading, so
    // the row dropped from h.csv must no longer count, or no spectrum would be left.
    p.box.headerRowsBox()->setValue(1);
    p.box.headerColumnsBox()->setValue(1);
    p.box.applyButton()->click();
    QCOMPARE(second.getRowNames(), QVector<QStringList>({{"one.csv"}, {"only"}}));
    QCOMPARE(joined(second.getMat()->row(0)), QStringLiteral("7,8,9"));
}

void TestGroupBox::allFilesInOneApply()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("a.txt"), lines({"1,2", "3,4"}));
    writeFile(dir, QStringLiteral("b.txt"), lines({"5,6"}));
    writeFile(dir, QStringLiteral("c.txt"), lines({"7,8", "9,10", "11,12"}));
    writeFile(dir, QStringLiteral("d.txt"), lines({"1,2,3"}));
    Panel p;
    p.box.commaBox()->setChecked(true);
    p.box.allFilesBox()->setChecked(true);
    // The file that does not fit stands third of four, so the run has to go on past it to reach
    // c.txt.
    p.pick(dir.path(), {"a.txt", "b.txt", "d.txt", "c.txt"});

    Answerer answers;
    p.box.applyButton()->click();
    // d.txt has three columns: it adds nothing, and no name.
    QCOMPARE(answers.texts(), QStringList({"Data Length not Matched!"}));
    // With Yes as the sole button the box informs and does not ask: the run goes on in any case.
    QCOMPARE(answers.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QVERIFY(p.files().isEmpty());
    // Two rows of a.txt, one of b.txt and three of c.txt. The column checked below shows that they
    // lie in the order of ticking.
    QCOMPARE(p.values().n_rows, arma::uword(6));
    QCOMPARE(joined(p.values().col(1).t()), QStringLiteral("2,4,6,8,10,12"));
    QCOMPARE(p.node.getRowNames(),
             QVector<QStringList>({{"a.txt_1", "a.txt_2", "b.txt", "c.txt_1", "c.txt_2", "c.txt_3"}}));
}

void TestGroupBox::nodeWithXNeedsTargetedAxis()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("x.csv"), lines({"10,20,30", "1,2,3"}));
    Panel p;
    // The node starts with one spectrum on the axis 10, 20, 30 and with no names at all.
    p.node.setMatData(arma::mat{{7, 8, 9}}, arma::rowvec{10, 20, 30}, {}, {});
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"x.csv"});
    p.xSource(1);
    p.box.xRowEdit()->setText(QStringLiteral("1"));
    // Typing the row number had set the end to 30. Zero counts as not given, and the start and the
    // number of points alone are not enough.
    p.box.targetedEndEdit()->setText(QStringLiteral("0"));

    Answerer answers;
    p.box.applyButton()->click();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Warning!"));
    QCOMPARE(answers.boxes[0].text,
             QStringLiteral("Please Input Targeted Parameters for Data Interpolation (including Starting and End "
                            "Values of Chemical Coordinate, and Number of Data Point)."));
    QCOMPARE(answers.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(p.values().n_rows, arma::uword(1));
    QCOMPARE(p.files(), QStringList({"x.csv"}));

    // With the axis given the spectrum joins the node, on the node's axis.
    p.box.targetedEndEdit()->setText(QStringLiteral("30"));
    // The count of boxes stays at 1 afterwards, so this second try passes without a question.
    p.box.applyButton()->click();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(p.values().n_rows, arma::uword(2));
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("1,2,3"));
    // The spectrum already in the node holds index 0, so the new name stands at 1. value() gives
    // an empty result where an entry is missing, so a wrong list fails the comparison and does not
    // stop the program.
    QCOMPARE(p.node.getRowNames().value(0).value(1), QStringLiteral("x.csv"));
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::nodeWithXFromTypedAxis()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("t.csv"), lines({"1,2,3", "4,5,6"}));
    writeFile(dir, QStringLiteral("z.csv"), lines({"1,2,3"}));
    Panel p;
    p.node.setMatData(arma::mat{{7, 8, 9}}, arma::rowvec{10, 20, 30}, {}, {});
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"t.csv", "z.csv"});
    p.xSource(2);
    // The number of points is filled in from the file's three columns; the user types the two
    // ends.
    QCOMPARE(p.box.typedCountEdit()->text(), QStringLiteral("3"));
    p.box.typedStartEdit()->setText(QStringLiteral("10"));
    p.targeted("10", "30", "3");

    // The typed end is blank: No ends the run and keeps the file.
    Answerer answers;
    answers.answers << QMessageBox::No;
    // The current file is t.csv; since all files is not ticked, one press deals with it alone.
    p.box.applyButton()->click();
    QCOMPARE(answers.texts(), QStringList({"Blank Setting Replaced by the Targeted Parameters for Data "
                                           "Interpolation."}));
    QCOMPARE(answers.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(p.values().n_rows, arma::uword(1));
    QCOMPARE(p.files(), QStringList({"t.csv", "z.csv"}));

    // Yes fills in the end: the rows lie on 10, 20, 30.
    p.box.applyButton()->click();
    QCOMPARE(p.box.typedEndEdit()->text(), QStringLiteral("30"));
    // Only the blank field was filled in, and the start typed by the user is kept.
    QCOMPARE(p.box.typedStartEdit()->text(), QStringLiteral("10"));
    // The spectrum that was there and the two rows of t.csv. Their typed axis equals the node's,
    // so the values arrive unchanged.
    QCOMPARE(p.values().n_rows, arma::uword(3));
    QCOMPARE(joined(p.values().row(2)), QStringLiteral("4,5,6"));
    QCOMPARE(p.files(), QStringList({"z.csv"}));

    // No X source on a matrix with an axis: the file may be skipped.
    p.xSource(0);
    // Choosing no X source empties these fields, so they are filled again; the message must not be
    // due to missing parameters.
    p.targeted("10", "30", "3");
    p.box.applyButton()->click();
    // The queue is empty by now, so Yes is the answer: z.csv is skipped and the node keeps its
    // three rows.
    QCOMPARE(answers.texts().last(), QStringLiteral("Errors Happen, Skip it to the Next File?"));
    QCOMPARE(p.values().n_rows, arma::uword(3));
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::nodeWithoutX()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("wide.csv"), lines({"1,2,3"}));
    writeFile(dir, QStringLiteral("fit.csv"), lines({"lab1,lab2", "5,6", "7,8"}));
    Panel p;
    // One row, two columns and an empty axis: new rows can be matched by their number of columns
    // alone.
    p.node.setMatData(arma::mat{{1, 2}}, arma::rowvec(), {}, {});
    p.box.commaBox()->setChecked(true);
    p.pick(dir.path(), {"wide.csv", "fit.csv"});

    // An X source on a matrix without axis: the untranslated question.
    p.xSource(1);
    Answerer answers;
    // No keeps both files, so the same file can be tried again with other settings.
    answers.answers << QMessageBox::No;
    p.box.applyButton()->click();
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Warning"));
    QCOMPARE(answers.boxes[0].text,
             QStringLiteral("The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?"));
    QCOMPARE(p.files(), QStringList({"wide.csv", "fit.csv"}));

    // Three columns against two: Yes skips the file.
    p.xSource(0);
    // The three columns of wide.csv cannot join two. Yes, given by default, drops the file and
    // makes fit.csv the current one.
    p.box.applyButton()->click();
    QCOMPARE(answers.texts().last(), QStringLiteral("Data Length not Matched, Skip it to the Next File?"));
    QCOMPARE(p.values().n_rows, arma::uword(1));
    QCOMPARE(p.files(), QStringList({"fit.csv"}));

    p.box.headerBox()->setChecked(true);
    p.box.headerRowsBox()->setValue(1);
    p.box.applyButton()->click();
    // Still the two boxes from before: fit.csv went in without a question.
    QCOMPARE(answers.boxes.size(), 2);
    QCOMPARE(p.values().n_rows, arma::uword(3));
    QCOMPARE(joined(p.values().row(2)), QStringLiteral("7,8"));
    // The row that was there without a name gets an empty one, so that names and rows stay in
    // step.
    QCOMPARE(p.node.getRowNames().value(0), QStringList({"", "fit.csv_1", "fit.csv_2"}));
    // The node had no column names, so it takes them from the heading row of the file.
    QCOMPARE(p.node.getColNames().value(0), QStringList({"lab1", "lab2"}));
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::xlsPreviewKeepsFullPrecision()
{
    QTemporaryDir dir;
    // One sheet of 2 rows by 3 columns, whose cell in row 0 and column 1 is left out on purpose.
    writeFile(dir, QStringLiteral("w.xls"),
              xlsWorkbook({{"S1", {2, 3}}},
                          {Cells{{{0, 0}, 12.3456789}, {{0, 2}, 1234.56789012}, {{1, 0}, 1}, {{1, 1}, 2}, {{1, 2}, 3}}}));
    Panel p;
    p.pick(dir.path(), {"w.xls"});
    QVERIFY(p.box.sheetList()->isVisible());
    QVERIFY(p.box.sheetCaption()->isVisible());
    QVERIFY(!p.box.commaBox()->isEnabled());
    QCOMPARE(p.box.sheetList()->currentText(), QStringLiteral("S1"));
    // Numbers are shown with six significant digits, 12.3456789 as 12.3457, and the absent cell as
    // a blank.
    QCOMPARE(p.shown(), QVector<QStringList>({{"12.3457", " ", "1234.57"}, {"1", "2", "3"}}));
    // A workbook alone lets the user press Apply as well.
    QVERIFY(p.box.applyButton()->isEnabled());

    Answerer answers;
    p.box.applyButton()->click();
    QVERIFY(answers.boxes.isEmpty());
    QCOMPARE(p.values().n_rows, arma::uword(2));
    // Taken from the workbook and not from the shown text: 12.3457 would be too far off for this
    // comparison.
    QCOMPARE(p.values()(0, 0), 12.3456789);
    // The cell that does not exist counts as 0 in the matrix.
    QCOMPARE(p.values()(0, 1), 0.0);
    QCOMPARE(p.values()(0, 2), 1234.56789012);
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("1,2,3"));
    QCOMPARE(p.node.getRowNames().value(0), QStringList({"w.xls_1", "w.xls_2"}));
    QVERIFY(p.files().isEmpty());
}

void TestGroupBox::skipTakesSheetsThenTheFile()
{
    QTemporaryDir dir;
    // The second sheet is two columns wide and the others one. This tells the sheets apart in the
    // preview and makes it the misfit in the second half of the test.
    writeFile(dir, QStringLiteral("a.xls"),
              xlsWorkbook({{"One", {1, 1}}, {"Two", {1, 2}}, {"Three", {1, 1}}},
                          {Cells{{{0, 0}, 1}}, Cells{{{0, 0}, 2}, {{0, 1}, 3}}, Cells{{{0, 0}, 4}}}));
    writeFile(dir, QStringLiteral("b.txt"), lines({"5;6"}));
    Panel p;
    p.pick(dir.path(), {"a.xls", "b.txt"});
    QCOMPARE(p.box.sheetList()->count(), 3);
    p.box.skipBox()->setChecked(true);

    p.box.btnAppRespond();
    QCOMPARE(p.box.sheetList()->count(), 2);
    QCOMPARE(p.shown(), QVector<QStringList>({{"2", "3"}}));
    p.box.btnAppRespond();
    QCOMPARE(p.box.sheetList()->count(), 1);
    // The file stays in the list while a sheet of it is left; the next press takes the last sheet
    // and the file with it.
    QCOMPARE(p.files(), QStringList({"a.xls", "b.txt"}));
    p.box.btnAppRespond();
    QCOMPARE(p.files(), QStringList({"b.txt"}));
    QCOMPARE(p.shown(), QVector<QStringList>({{"5", "6"}}));
    QVERIFY(p.box.sheetList()->isHidden());
    // Skipping moved past three sheets and put nothing into the node.
    QVERIFY(p.node.isMatEmpty());

    // Without skip the sheets are taken one by one, all of them with all
    // files on.
    p.box.skipBox()->setChecked(false);
    p.box.allFilesBox()->setChecked(true);
    NodeMatrix rows(QStringLiteral("R"));
    p.box.setTargetMatrix(&rows);
    // The ticks are taken off before a.xls is ticked again, since setting a state an item already
    // has emits no signal. Picking it afresh brings back its three sheets.
    p.listed(QStringLiteral("b.txt"))->setCheckState(0, Qt::Unchecked);
    p.listed(QStringLiteral("a.xls"))->setCheckState(0, Qt::Unchecked);
    p.listed(QStringLiteral("a.xls"))->setCheckState(0, Qt::Checked);
    QCOMPARE(p.files(), QStringList({"a.xls"}));
    QCOMPARE(p.box.sheetList()->count(), 3);
    Answerer answers;
    p.box.btnAppRespond();
    QVERIFY(p.files().isEmpty());
    // "Two" has two columns against one: it adds nothing.
    QCOMPARE(answers.texts(), QStringList({"Data Length not Matched!"}));
    // Sheets "One" and "Three" give a row each, so the misfit between them does not end the run.
    QCOMPARE(joined(rows.getMat()->col(0).t()), QStringLiteral("1,4"));
    // Both sheets have one row, and a single row is named after the file without a number, so the
    // name appears twice.
    QCOMPARE(rows.getRowNames().value(0), QStringList({"a.xls", "a.xls"}));
}

void TestGroupBox::xlsxPreview()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("b.xlsx"),
              xlsxWorkbook({{"Data", {{"name", "1.5", "2.25"}, {"s1", "3", "0.123456789012345"}}},
                            {"More", {{"9"}}}}));
    Panel p;
    p.pick(dir.path(), {"b.xlsx"});
    QCOMPARE(p.box.sheetList()->count(), 2);
    // An .xlsx sheet read the right way round is shown by the library's own model; turning it
    // round needs a copy in a standard item model, as checked below.
    QVERIFY(qobject_cast<QXlsx::SheetModel*>(p.model()));
    QCOMPARE(p.model()->rowCount(), 2);
    QCOMPARE(p.model()->columnCount(), 3);

    p.box.transposeBox()->setChecked(true);
    QVERIFY(qobject_cast<QStandardItemModel*>(p.model()));
    QCOMPARE(p.shown(), QVector<QStringList>({{"name", "s1"}, {"1.5", "3"}, {"2.25", "0.123456789012345"}}));

    // Transposed, with the first row holding names.
    p.box.headerBox()->setChecked(true);
    // The first row of the turned table, "name" and "s1", becomes the column names, and two rows
    // of two numbers remain.
    p.box.headerRowsBox()->setValue(1);
    Answerer answers;
    p.box.btnAppRespond();
    QCOMPARE(p.values().n_rows, arma::uword(2));
    QCOMPARE(p.values()(1, 1), 0.123456789012345);
    QCOMPARE(p.node.getColNames(), QVector<QStringList>({{"name", "s1"}}));
    // A sheet that has been taken leaves the list and the next one becomes current, which is why
    // the file is still listed.
    QCOMPARE(p.box.sheetList()->currentText(), QStringLiteral("More"));
    QCOMPARE(p.files(), QStringList({"b.xlsx"}));
}

void TestGroupBox::spcPreview_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QVector<QStringList>>("expected");

    // Four points from 1000 down to 400 lie 200 apart. The preview shows X rising, so each Y row
    // is reversed along with it: 1, 2, 3, 4 becomes 4, 3, 2, 1.
    const QByteArray falling = spcEven(1000, 400, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    QTest::newRow("falling X, three spectra")
        << falling << false
        << QVector<QStringList>{{"400", "600", "800", "1000"}, {"4", "3", "2", "1"}, {"8", "7", "6", "5"},
                                {"12", "11", "10", "9"}};
    QTest::newRow("transposed") << falling << true
                                << QVector<QStringList>{{"400", "4", "8", "12"},
                                                        {"600", "3", "7", "11"},
                                                        {"800", "2", "6", "10"},
                                                        {"1000", "1", "5", "9"}};
    // The table has one X row, that of the first subfile, and the second spectrum is interpolated
    // onto it. At X = 1, halfway between 0 and 2, its value is halfway between 0 and 20, that is
    // 10.
    QTest::newRow("X per subfile")
        << spcXY({{{1, 2, 3, 4}, {10, 20, 30, 40}}, {{0, 2, 4, 6}, {0, 20, 40, 60}}}) << false
        << QVector<QStringList>{{"1", "2", "3", "4"}, {"10", "20", "30", "40"}, {"10", "20", "30", "40"}};
}

void TestGroupBox::spcPreview()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, transposed);
    QFETCH(QVector<QStringList>, expected);

    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("s.spc"), bytes);
    Panel p;
    // Set before the file is picked, because the box is off once an SPC file is shown, although
    // its setting still applies.
    p.box.transposeBox()->setChecked(transposed);
    p.pick(dir.path(), {"s.spc"});
    QVERIFY(qobject_cast<spcfileViewModel*>(p.model()));
    QCOMPARE(p.shown(), expected);
    for (QCheckBox* b : {p.box.transposeBox(), p.box.dropBox(), p.box.headerBox(), p.box.spaceBox()})
        QVERIFY(!b->isEnabled());
    QVERIFY(p.box.sheetList()->isHidden());
}

void TestGroupBox::spcSpectraIntoNewMatrix()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("s.spc"), spcEven(1000, 400, {{1, 2, 3, 4}, {5, 6, 7, 8}}));
    Panel p;
    p.pick(dir.path(), {"s.spc"});
    p.xSource(1);
    // Row 1 of an SPC preview is the X row, so the spectra start in row 2.
    p.box.xRowEdit()->setText(QStringLiteral("1"));
    QCOMPARE(p.targetedTexts(), QStringList({"400", "1000", "4"}));
    Answerer answers;
    p.box.btnAppRespond();
    QVERIFY(answers.boxes.isEmpty());
    QCOMPARE(joined(p.node.getRowX()), QStringLiteral("400,600,800,1000"));
    // The values are in the rising order of the preview, not in the order stored in the file.
    QCOMPARE(joined(p.values().row(0)), QStringLiteral("4,3,2,1"));
    QCOMPARE(joined(p.values().row(1)), QStringLiteral("8,7,6,5"));
    QCOMPARE(p.node.getRowNames().value(0), QStringList({"s.spc_1", "s.spc_2"}));
}

void TestGroupBox::hostileFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // A fixed formula in place of random numbers, so every run reads the same bytes. They lie
    // between 0 and 250 and begin with 7, 138, 18.
    QByteArray noise(6000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 251);
    QTest::newRow("xls of noise") << "bad.xls" << noise << "Open file '%1' failed";
    QTest::newRow("xls of nothing") << "empty.xls" << QByteArray() << "Open file '%1' failed";
    QTest::newRow("xlsx of noise") << "bad.xlsx" << noise << "Open file '%1' failed";
    // A sound workbook loses its second half, and with it the closing record of the zip through
    // which the entries are found.
    QByteArray cut = xlsxWorkbook({{"Data", {{"1", "2"}}}});
    cut.chop(cut.size() / 2);
    QTest::newRow("xlsx cut short") << "cut.xlsx" << cut << "Open file '%1' failed";
    QTest::newRow("text of noise") << "bin.txt" << noise << "The file holds no readable table.";
    QTest::newRow("spc of noise") << "bad.spc" << noise << "Not an SPC file";
    // A sound file of two points, in which just the point count is overwritten. The reader has to
    // compare the claim with the size of the file before it reserves memory for it.
    QByteArray huge = spcEven(1, 2, {{1, 2}});
    qToLittleEndian<quint32>(0x7FFFFFFF, huge.data() + 4);
    QTest::newRow("spc claiming 2^31 points") << "huge.spc" << huge << "Corrupt SPC file";
    QByteArray many = spcXY({{{1, 2}, {3, 4}}});
    // The same idea for the number of subfiles, at offset 24 of the main header.
    qToLittleEndian<quint32>(0xFFFFFFFF, many.data() + 24);
    QTest::newRow("spc claiming 2^32 subfiles") << "many.spc" << many << "Corrupt SPC file";
}

void TestGroupBox::hostileFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    writeFile(dir, name, bytes);
    Panel p;
    // Needed before the file is picked, since the message comes up during the preview and not on
    // Apply.
    Answerer answers;
    p.pick(dir.path(), {name});
    QCOMPARE(answers.boxes.size(), 1);
    QCOMPARE(answers.boxes[0].title, QStringLiteral("Warning!"));
    // Messages that name the file get its full path; the others are used as they are.
    const QString expected = message.contains(QLatin1String("%1")) ? message.arg(dir.filePath(name)) : message;
    // Only the beginning is compared, so the message may go on with further detail.
    QVERIFY2(answers.boxes[0].text.startsWith(expected), qPrintable(answers.boxes[0].text));
    QVERIFY(!answers.boxes[0].hasParent);
    // Nothing of the file is shown, and Apply leaves the node as it was.
    QVERIFY(p.model());
    QCOMPARE(p.model()->rowCount(), 0);
    // The Answerer still lives, so a message raised here would be answered as well. The file
    // leaves the list although nothing could be read from it.
    p.box.btnAppRespond();
    QVERIFY(p.node.isMatEmpty());
    QVERIFY(p.files().isEmpty());
}

// Creates the QApplication that the widgets need and runs the slots of the class.
QTEST_MAIN(TestGroupBox)
#include "test_group_box.moc"
