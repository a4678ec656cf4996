// A model cannot be used without its copy of the data, the methods that made
// that data (kept under the copy) and its own methods: new samples are
// treated by all of them before the model applies. A file in which any of
// those parts is damaged, a method among them lacks a parameter or what it
// fitted, or holds a fitted state that cannot treat the data, leaves out the
// model whole and names it with the reason; the rest of the file is read.
// Damage elsewhere under a model leaves out that node alone.
#include <QtTest>

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/BlockChecksum.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelTransfer.h"

#include "ProjectXmlEdit.h"
#include "support/TestFixtures.h"

using namespace KVB;
using namespace KVB::Interfaces;
using ProjectXmlEdit::withXml;
using ProjectXmlEdit::xmlOf;

namespace {

const QString kMsc = QStringLiteral("Data/pretreated/Pretreatment Batch/MSC");
const QString kDerivative = QStringLiteral("Data/pretreated/Pretreatment Batch/Savitzky-Golay Derivative");

using ProjectXmlEdit::readFile;
using ProjectXmlEdit::writeFile;

// The <Child> element reached from e (the root or a <Child>) through the
// children named in path; null when one is missing.
QDomElement childAt(QDomElement e, const QStringList& path)
{
    for (const QString& name : path) {
        QDomElement found;
        for (QDomElement c = e.firstChildElement(QStringLiteral("Children")).firstChildElement(QStringLiteral("Child"));
             !c.isNull() && found.isNull(); c = c.nextSiblingElement(QStringLiteral("Child")))
            if (c.attribute(QStringLiteral("Name")) == name)
                found = c;
        e = found;
        if (e.isNull())
            break;
    }
    return e;
}

QDomElement contentOf(const QDomElement& child)
{
    return child.firstChildElement(QStringLiteral("Node")).firstChildElement(QStringLiteral("Content"));
}

// The XML of file as a document, edited by edit (which may change the
// file's data blocks too), put back with its checksum written anew.
QByteArray edited(QByteArray file, const std::function<void(QDomElement& root, QByteArray& file)>& edit)
{
    QDomDocument doc;
    if (!doc.setContent(xmlOf(file)))
        return QByteArray();
    QDomElement root = doc.documentElement();
    edit(root, file);
    return withXml(file, doc.toByteArray(1));
}

// A data block's values as doubles: takes the block's element (offset,
// bytes, xxh64) and writes the changed values and their checksum back.
void changeBlock(QDomElement block, QByteArray& file, const std::function<void(QVector<double>&)>& change)
{
    const int offset = block.attribute(QStringLiteral("offset")).toInt();
    const int bytes = block.attribute(QStringLiteral("bytes")).toInt();
    QVector<double> values(bytes / 8);
    std::memcpy(values.data(), file.constData() + offset, size_t(bytes));
    change(values);
    std::memcpy(file.data() + offset, values.constData(), size_t(values.size()) * 8);
    const int kept = values.size() * 8;
    block.setAttribute(QStringLiteral("bytes"), kept);
    block.setAttribute(QStringLiteral("xxh64"),
                       BlockChecksum::toText(BlockChecksum::of(file.constData() + offset, kept)));
}

// One byte inside the data block of block's element changed, its
// checksum left as it was.
void flipInBlock(const QDomElement& block, QByteArray& file)
{
    const int at = block.attribute(QStringLiteral("offset")).toInt() + 17;
    file[at] = char(file[at] ^ 0x10);
}

QStringList names(const NodeBase* node)
{
    QStringList out;
    for (const NodeBase* c : node->GetChildren())
        out << c->GetName();
    return out;
}

struct Crafted
{
    const char* name;
    std::function<void(QDomElement& root, QByteArray& file)> edit;
    QString leftOut;   // the beginning of the entry naming the model
    QString reason;    // what it says further on
};

QString withoutPart(const QString& part, const QString& path)
{
    return QStringLiteral("\"PLS\": incomplete without %1 \"%2\", which cannot be read: ").arg(part, path);
}

QDomElement modelPart(QDomElement& root, const QString& path)
{
    return childAt(root, QString(QStringLiteral("PLS/") + path).split(QLatin1Char('/')));
}

QList<Crafted> craftedCases()
{
    const QString method = QStringLiteral("its method");
    auto setAttribute = [](const QString& path, const QString& key, const QString& value) {
        return [=](QDomElement& root, QByteArray&) { contentOf(modelPart(root, path)).setAttribute(key, value); };
    };
    auto reference = [](QDomElement& root) {
        return contentOf(modelPart(root, kMsc)).firstChildElement(QStringLiteral("Fitted")).firstChildElement(
            QStringLiteral("Reference"));
    };
    return {
        {"derivative without its polynomial order",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, kDerivative)).removeAttribute(QStringLiteral("PolyOrder"));
         },
         withoutPart(method, kDerivative), QStringLiteral("parameters not stored: PolyOrder")},
        {"MSC without its fitted reference",
         [](QDomElement& root, QByteArray&) {
             QDomElement content = contentOf(modelPart(root, kMsc));
             content.removeChild(content.firstChildElement(QStringLiteral("Fitted")));
         },
         withoutPart(method, kMsc), QStringLiteral("the state it fitted to the calibration data is not stored (Reference)")},
        {"polynomial order 99", setAttribute(kDerivative, QStringLiteral("PolyOrder"), QStringLiteral("99")),
         withoutPart(method, kDerivative), QStringLiteral("The polynomial order must lie in [1, 5]")},
        {"negative window", setAttribute(kDerivative, QStringLiteral("LeftWnd"), QStringLiteral("-3")),
         withoutPart(method, kDerivative), QStringLiteral("parameter LeftWnd out of range")},
        {"derivative order 0", setAttribute(kDerivative, QStringLiteral("DerivOrder"), QStringLiteral("0")),
         withoutPart(method, kDerivative), QStringLiteral("parameter DerivOrder out of range")},
        {"derivative order 7", setAttribute(kDerivative, QStringLiteral("DerivOrder"), QStringLiteral("7")),
         withoutPart(method, kDerivative), QStringLiteral("The derivative order must lie in [1, 2]")},
        {"MSC method 9", setAttribute(kMsc, QStringLiteral("Method"), QStringLiteral("9")), withoutPart(method, kMsc),
         QStringLiteral("parameter Method out of range")},
        {"NaN in the reference",
         [=](QDomElement& root, QByteArray& file) {
             changeBlock(reference(root), file, [](QVector<double>& v) { v[200] = std::numeric_limits<double>::quiet_NaN(); });
         },
         withoutPart(method, kMsc), QStringLiteral("holds values that are not finite")},
        {"reference of 400 of 401 values",
         [=](QDomElement& root, QByteArray& file) {
             QDomElement block = reference(root);
             block.setAttribute(QStringLiteral("cols"), 400);
             changeBlock(block, file, [](QVector<double>& v) { v.removeLast(); });
         },
         QStringLiteral("\"PLS\": incomplete: its method \"%1\" does not fit its copy of the data: ").arg(kMsc),
         QStringLiteral("its fitted \"Reference\" holds 400 values; the data it treats have 401 variables")},
        {"the model's own centring without its state",
         [](QDomElement& root, QByteArray&) {
             QDomElement content = contentOf(modelPart(root, QStringLiteral("Batch/Center and Scale")));
             content.removeChild(content.firstChildElement(QStringLiteral("Fitted")));
         },
         withoutPart(method, QStringLiteral("Batch/Center and Scale")),
         QStringLiteral("the state it fitted to the calibration data is not stored (Center, Spread)")},
        {"the model's own centring without its method",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, QStringLiteral("Batch/Center and Scale"))).removeAttribute(QStringLiteral("Center"));
         },
         withoutPart(method, QStringLiteral("Batch/Center and Scale")), QStringLiteral("parameters not stored: Center")},
        {"the model's command with a number of components out of range",
         [](QDomElement& root, QByteArray&) {
             contentOf(modelPart(root, QStringLiteral("Batch/PLS")))
                 .firstChildElement(QStringLiteral("ModelParameters"))
                 .setAttribute(QStringLiteral("maxPC"), 0);
         },
         withoutPart(method, QStringLiteral("Batch/PLS")), QStringLiteral("parameter maxPC out of range")},
        {"a data folder without the copy",
         [](QDomElement& root, QByteArray&) {
             QDomElement data = modelPart(root, QStringLiteral("Data"));
             QDomElement children = data.firstChildElement(QStringLiteral("Children"));
             children.removeChild(children.firstChildElement(QStringLiteral("Child")));
             children.setAttribute(QStringLiteral("Count"), 0);
         },
         QStringLiteral("\"PLS\": incomplete: its data folder \"Data\" holds no copy of its data"), QString()},
        {"no data folder",
         [](QDomElement& root, QByteArray&) {
             QDomElement data = modelPart(root, QStringLiteral("Data"));
             data.parentNode().removeChild(data);
         },
         QStringLiteral("\"PLS\": incomplete: it holds no copy of the data it was made with"), QString()},
    };
}

} // namespace

class TestModelPartsRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void intactFileReadsWhole();
    void methodsAfterAChangeOfWidthReadWhole();
    void damagedDataCopyLeavesOutTheModel();
    void damagedFittedReferenceLeavesOutTheModel();
    void craftedPartLeavesOutTheModel_data();
    void craftedPartLeavesOutTheModel();
    void damageElsewhereUnderTheModelStaysThere();
    void modelCommandReadAsEarlierFilesHaveIt();
    void transferWithDamagedModelIsLeftOut();

private:
    // Reads bytes as a file; the project, with r filled.
    std::unique_ptr<NodeProject> readBytes(const QByteArray& bytes, ProjectFile::Result& r);
    // A read of bytes that left out the model (alone) with an entry starting
    // with entry and holding reason, and read the rest.
    void expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason);

    QTemporaryDir m_dir;
    std::unique_ptr<NodeMatrix> m_pretreated;
    QByteArray m_file;   // "pretreated" (made by MSC and a derivative), "PLS" on it, "transferred"
};

void TestModelPartsRead::initTestCase()
{
    std::unique_ptr<NodeMatrix> gasoline(TestFixtures::loadGasoline());
    QVERIFY(gasoline);

    // The spectra pretreated as the workflow leaves them: the methods that
    // made them, with what MSC fitted, in a batch under them.
    NodeBatchTreatment making(QStringLiteral("Pretreatment Batch"));
    new NodeCommandPretreatMSC(&making);
    QVERIFY((new NodeCommandPretreatDerivativeSG(&making))->setParm(3, 3, 2, 1));
    NodeBase* out = nullptr;
    QCOMPARE(making.Apply2Matrix(out, gasoline.get(), false, nullptr, nullptr, nullptr, nullptr, {},
                                 KVB_OrvaneDLL_Control_Data()),
             0);
    NodeProject project(QStringLiteral("parts"));
    auto* pretreated = qobject_cast<NodeMatrix*>(out);
    QVERIFY(pretreated);
    pretreated->SetName(QStringLiteral("pretreated"));
    pretreated->PushBackChildNode(making.Clone());
    project.PushBackChildNode(pretreated);
    m_pretreated.reset(qobject_cast<NodeMatrix*>(pretreated->Clone()));

    // The model centres the data itself before PLS.
    NodeBatchTreatment own(QStringLiteral("Batch"));
    new NodeCommandPretreatCenterScale(&own);
    auto* pls = new NodeCommandModelPLS(&own);
    QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone));
    QCOMPARE(own.Apply2Matrix(out, pretreated, false, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("octane")},
                              KVB_OrvaneDLL_Control_Data()),
             0);
    auto* model = qobject_cast<NodeModelPLS*>(out);
    QVERIFY(model);
    model->SetName(QStringLiteral("PLS"));
    project.PushBackChildNode(model);

    // The same model carried over with a slope and bias.
    auto* transferred = new NodeModelTransfer(QStringLiteral("transferred"), &project);
    transferred->setSlopeBias(0, arma::rowvec{1.01}, arma::rowvec{0.2});
    transferred->PushBackChildNode(model->Clone());

    const QString path = m_dir.filePath(QStringLiteral("parts.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    m_file = readFile(path);
}

std::unique_ptr<NodeProject> TestModelPartsRead::readBytes(const QByteArray& bytes, ProjectFile::Result& r)
{
    static int count = 0;
    const QString path = m_dir.filePath(QStringLiteral("read%1.nzk").arg(++count));
    if (!writeFile(path, bytes))
        return nullptr;
    return ProjectFile::read(path, &r);
}

void TestModelPartsRead::expectModelLeftOut(const QByteArray& bytes, const QString& entry, const QString& reason)
{
    QVERIFY(!bytes.isEmpty());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1, qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QVERIFY2(r.leftOut[0].startsWith(entry) && r.leftOut[0].contains(reason), qPrintable(r.leftOut[0]));
    QCOMPARE(names(project.get()), (QStringList{QStringLiteral("pretreated"), QStringLiteral("transferred")}));
    // The rest is whole: the pretreated data keep the methods that made them.
    auto* pretreated = qobject_cast<NodeMatrix*>(project->GetChildren().first());
    QVERIFY(pretreated);
    QCOMPARE(MakingMethods::of(pretreated)->GetChildren().size(), 2);
}

void TestModelPartsRead::intactFileReadsWhole()
{
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(m_file, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
    auto* model = qobject_cast<NodeModelPLS*>(project->GetChildren().at(1));
    QVERIFY(model && model->getTrainMatrix() && model->getBatch());
    QCOMPARE(names(MakingMethods::of(model->getTrainMatrix(), false).get()),
             (QStringList{QStringLiteral("MSC"), QStringLiteral("Savitzky-Golay Derivative")}));
    QCOMPARE(names(model->getBatch()), (QStringList{QStringLiteral("Center and Scale"), QStringLiteral("PLS")}));
}

// A model whose own methods change the number of variables before MSC:
// its copy of the data has the width MSC was fitted on, and the model reads
// whole.
void TestModelPartsRead::methodsAfterAChangeOfWidthReadWhole()
{
    NodeBatchTreatment own(QStringLiteral("Batch"));
    new NodeCommandPretreatDerivativeDiff(&own);
    new NodeCommandPretreatMSC(&own);
    auto* pls = new NodeCommandModelPLS(&own);
    QVERIFY(pls->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 3, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                         CDataPretreat::ScaleNone));
    NodeBase* out = nullptr;
    QCOMPARE(own.Apply2Matrix(out, m_pretreated.get(), false, nullptr, nullptr, nullptr, nullptr,
                              {QStringLiteral("octane")}, KVB_OrvaneDLL_Control_Data()),
             0);
    NodeProject project(QStringLiteral("narrower"));
    project.PushBackChildNode(out);
    const QString path = m_dir.filePath(QStringLiteral("narrower.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> back = readBytes(readFile(path), r);
    QVERIFY2(back && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    auto* model = qobject_cast<NodeModelPLS*>(back->GetChildren().value(0));
    QVERIFY(model && model->getTrainMatrix());
    QCOMPARE(model->getTrainMatrix()->getMatCol(), 400);
}

void TestModelPartsRead::damagedDataCopyLeavesOutTheModel()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(modelPart(root, QStringLiteral("Data/pretreated")))
                        .firstChildElement(QStringLiteral("MatrixData"))
                        .firstChildElement(QStringLiteral("Values")),
                    file);
    });
    expectModelLeftOut(bytes, withoutPart(QStringLiteral("its copy of the data"), QStringLiteral("Data/pretreated")),
                       QStringLiteral("checksum"));
}

void TestModelPartsRead::damagedFittedReferenceLeavesOutTheModel()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(modelPart(root, kMsc))
                        .firstChildElement(QStringLiteral("Fitted"))
                        .firstChildElement(QStringLiteral("Reference")),
                    file);
    });
    expectModelLeftOut(bytes, withoutPart(QStringLiteral("its method"), kMsc), QStringLiteral("checksum"));
}

void TestModelPartsRead::craftedPartLeavesOutTheModel_data()
{
    QTest::addColumn<int>("index");
    const QList<Crafted> cases = craftedCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestModelPartsRead::craftedPartLeavesOutTheModel()
{
    QFETCH(int, index);
    const Crafted c = craftedCases().at(index);
    expectModelLeftOut(edited(m_file, c.edit), c.leftOut, c.reason);
}

void TestModelPartsRead::damageElsewhereUnderTheModelStaysThere()
{
    QString result;
    const QByteArray bytes = edited(m_file, [&result](QDomElement& root, QByteArray& file) {
        QDomElement folder = modelPart(root, QStringLiteral("Results"));
        QDomElement first = folder.firstChildElement(QStringLiteral("Children")).firstChildElement(QStringLiteral("Child"));
        result = first.attribute(QStringLiteral("Name"));
        flipInBlock(contentOf(first).firstChildElement(QStringLiteral("MatrixData")).firstChildElement(QStringLiteral("Values")),
                    file);
    });
    QVERIFY(!result.isEmpty());
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1 && r.leftOut[0].startsWith(QStringLiteral("\"PLS/Results/%1\": ").arg(result)),
             qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
}

// The model command in a model's batch never treats new samples (the model
// stands for it): a parameter it lacks, as files of earlier builds lack the
// ones added since (K-means, KNN), takes its default as everywhere.
void TestModelPartsRead::modelCommandReadAsEarlierFilesHaveIt()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray&) {
        contentOf(modelPart(root, QStringLiteral("Batch/PLS")))
            .firstChildElement(QStringLiteral("ModelParameters"))
            .removeAttribute(QStringLiteral("maxPC"));
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project && r.leftOut.isEmpty(), qPrintable(r.message + r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()),
             (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS"), QStringLiteral("transferred")}));
}

void TestModelPartsRead::transferWithDamagedModelIsLeftOut()
{
    const QByteArray bytes = edited(m_file, [](QDomElement& root, QByteArray& file) {
        flipInBlock(contentOf(childAt(root, {QStringLiteral("transferred"), QStringLiteral("PLS"), QStringLiteral("Data"),
                                             QStringLiteral("pretreated")}))
                        .firstChildElement(QStringLiteral("MatrixData"))
                        .firstChildElement(QStringLiteral("Values")),
                    file);
    });
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = readBytes(bytes, r);
    QVERIFY2(project, qPrintable(r.message));
    QVERIFY2(r.leftOut.size() == 1
                 && r.leftOut[0].startsWith(QStringLiteral(
                     "\"transferred\": incomplete without its model \"PLS\", which cannot be read: incomplete without "
                     "its copy of the data \"Data/pretreated\", which cannot be read: ")),
             qPrintable(r.leftOut.join(QLatin1Char('\n'))));
    QCOMPARE(names(project.get()), (QStringList{QStringLiteral("pretreated"), QStringLiteral("PLS")}));
}

QTEST_GUILESS_MAIN(TestModelPartsRead)
#include "test_model_parts_read.moc"
